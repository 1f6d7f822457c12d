#pragma once

#include "draws/lottery_kind.h"

#include <httplib.h>

#include <string>

namespace dc::test {

// Has `server` answer a request for `kind`'s feed path with `body`, as the draw server
// sends a feed: UTF-8 text, whatever its line ends.
void serve_feed(httplib::Server& server, LotteryKind kind, const std::string& body);

}  // namespace dc::test
