#pragma once

#include <QString>

#include <functional>
#include <memory>

class TVkktTrans;

// The main-port link run to completion: connect and read everything once, then optionally one
// write followed by the re-read. Every wait ends at the time-out; nothing waits forever.
class TCliMainLink final
{
public:
    // verbose: the frame counters go to stderr when the link is done.
    TCliMainLink(int timeoutSeconds, bool verbose);
    ~TCliMainLink();
    Q_DISABLE_COPY_MOVE(TCliMainLink)

    // Connects and runs the read sequence up to the first pass of polling.
    bool Read(QString *error);
    // Lets queue() put a write on the link, then waits for the re-read; false when the recorder
    // reports that the write failed. queue() may refuse with a message of its own.
    bool Write(const std::function<bool(TVkktTrans &, QString *)> &queue, QString *error);

    TVkktTrans &Link() { return *FLink; }

private:
    bool WaitForPass(QString *error);

    int FTimeoutSeconds;
    bool FVerbose;
    std::unique_ptr<TVkktTrans> FLink;
    QString FLinkError;
};
