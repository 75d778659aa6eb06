#pragma once

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Writes a file whole or not at all: into a temporary file beside it, then
// renamed over it. A failure leaves no partial file and an existing file as
// it was, and gives the reason, naming the file; success gives nothing.
std::optional<QString> saveWhole(const QString& path, const std::function<bool(QIODevice&)>& write);
