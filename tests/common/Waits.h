#pragma once

// Upper bound, in milliseconds, for waits on sessions and devices. Only a
// bound: a wait ends as soon as its condition holds, so a generous figure
// costs nothing on a quick machine and keeps a loaded one from failing.
constexpr int LongWait = 30000;
