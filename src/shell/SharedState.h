#pragma once

#include <QString>

// The one value the programs share: the name of the person the current reading is for. The
// reading entry and the astrology and tarot input windows write it.
namespace modShared {
inline QString UserName;
}
