/*
 * Builds the manager on the first Instance call and keeps it; ReleaseInstance frees it together
 * with its link, and a later call builds a fresh one.
 */
#include "managerdevb.h"

#include "vktdevbtrans.h"

namespace {
std::unique_ptr<TManagerDevB> &instance()
{
    static std::unique_ptr<TManagerDevB> i;
    return i;
}
} // namespace

TManagerDevB::TManagerDevB() : FDevBTrans(std::make_unique<TVktDevBTrans>()) {}

TManagerDevB::~TManagerDevB() = default;

TManagerDevB &TManagerDevB::Instance()
{
    if (!instance())
        instance().reset(new TManagerDevB());
    return *instance();
}

void TManagerDevB::ReleaseInstance()
{
    instance().reset();
}
