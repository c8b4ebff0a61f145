#pragma once

#include "boundary.h"

#include <string>
#include <string_view>

namespace toolkit {

// What a lock file holds: who made it. Five lines, the first three as older versions of the
// game wrote them:
//   <process id>
//   fractions
//   <computer's name>
//   <start time of the process, in the computer's clock ticks since it started>
//   <16 random hexadecimal digits>
// No two processes, here or on another computer, ever write the same content: a lock is this
// program's when it holds this content, whatever its inode (network shares change them).
struct LockToken
{
    long pid = 0;
    std::string host;
    std::string started; // empty in a lock of an older version
    std::string text; // the whole content
};

// This process's token, made once per process (again in a child after fork).
const LockToken &ownToken();

// The token a lock file holds, or one with pid 0 when the content is not a whole lock (empty,
// cut short, another program's file).
LockToken parseToken(std::string_view content);

// This computer's name.
std::string hostName();

// Whether the process that made the token is known gone: made on this computer by a process
// that no longer runs, or whose process id now belongs to another process. A token of another
// computer is never known gone.
bool ownerGone(const LockToken &token);

} // namespace toolkit
