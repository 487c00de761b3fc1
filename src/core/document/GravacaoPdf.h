#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes of a proposal's PDF to `destino` as every file of ours is written (a
// temporary file renamed over the old one, only over a regular file); false, with `erro`
// naming the file and saying what happened (a link, a folder, a full or read-only disk).
bool GravaPdfProposta(const QByteArray& pdf, const QString& destino, QString& erro);
