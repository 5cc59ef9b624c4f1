#pragma once

#include "confparameters.h"
#include "helper/result.h"

#include <QCoreApplication>

class TVkktTrans;

// The one way a write reaches the recorder, for the configuration window, the parameter editor
// and vkt-cli alike, with the one set of messages for a write that is refused or fails.
class TConfWrite final
{
    Q_DECLARE_TR_FUNCTIONS(TConfWrite)

public:
    TConfWrite() = delete;

    // Stops the polling and queues the write. A write the recorder's firmware version has no
    // layout for is refused: nothing is sent and the configuration is read back, since the record
    // may already hold the refused value.
    static TResult Queue(TVkktTrans &link, TConfParameters::TWrite write);
    // What the user is told when the recorder reports that a write failed.
    static QString FailedText();
};
