/*
 * Gives fuzz runs a folder, in memory where possible, and writes inputs to files.
 */
#include "ArquivosFuzz.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace Fuzz {

QTemporaryDir CriaPasta(const QString& prefixo)
{
    const QString memoria = QStringLiteral("/dev/shm");
    if (QFileInfo(memoria).isDir() && QFileInfo(memoria).isWritable())
        return QTemporaryDir(memoria + u'/' + prefixo + QStringLiteral("-XXXXXX"));
    // Without a writable /dev/shm, the system's temporary folder serves, and `prefixo` is not
    // used.
    return QTemporaryDir();
}

bool GravaEntrada(const QString& caminho, QByteArrayView bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace Fuzz
