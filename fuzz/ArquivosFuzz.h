#pragma once

#include <QByteArrayView>
#include <QString>

class QTemporaryDir;

// What the verifiers that go through files share.
namespace Fuzz {

// A verifier's folder for the whole run, in memory where the system has a folder there:
// every input is written, and often a file written and synced, a few hundred times a
// second. `prefixo` names it apart from the other verifiers' folders (mero-fuzz-XXXXXX).
QTemporaryDir CriaPasta(const QString& prefixo);
// The input as the whole content of the file; false when it could not be written.
bool GravaEntrada(const QString& caminho, QByteArrayView bytes);

} // namespace Fuzz
