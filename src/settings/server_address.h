#pragma once

#include <QString>
#include <optional>

namespace dc {

// Why `address` cannot be the draw server's base address, or nothing when it can: only
// an absolute http or https address with a host is accepted.
std::optional<QString> server_address_problem(const QString& address);

}  // namespace dc
