#pragma once

// The answer of the first-start question.
struct TItemStart
{
    bool CreateProject = false;
    bool ImportProject = false;
};
