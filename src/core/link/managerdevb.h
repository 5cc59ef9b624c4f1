#pragma once

#include <QtGlobal>

#include <memory>

class TVktDevBTrans;

// Holds the program's single device B link.
class TManagerDevB final
{
public:
    static TManagerDevB &Instance();
    // Tests only: frees the manager and its link.
    static void ReleaseInstance();

    TVktDevBTrans &DevBTrans() { return *FDevBTrans; }

private:
    TManagerDevB();
    Q_DISABLE_COPY_MOVE(TManagerDevB)

    std::unique_ptr<TVktDevBTrans> FDevBTrans;

    friend std::default_delete<TManagerDevB>;
    ~TManagerDevB();
};
