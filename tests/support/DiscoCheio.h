#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// A disk that is full, for real: a child process gets a mount namespace of its own, mounts
// a small memory file system over `pasta` (created when missing; `opcoes` its mount options,
// the size first), runs `prepara` (the files
// that were there before), fills the rest to the last byte and runs `corpo`, so every
// write it makes meets the system's own "no space left".
// What `corpo` returns comes back; nullopt when this machine lets no process mount one
// (no mount namespace for us), and the caller then says so instead of checking.
//
// The parent never sees the mount: the folder looks as it was once the child is gone.
std::optional<QString> NumDiscoCheio(const QString& pasta, const std::function<void()>& prepara,
                                     const std::function<QString()>& corpo, const QByteArray& opcoes = "size=64k");
