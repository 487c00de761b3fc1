#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

// Reading written pages back in the document tests.
namespace LeituraPagina {

QByteArray Bytes(const QString& caminho);
// The page decoded from the code page, without its final CR LF; a null text when the file
// is missing or is not one line ended by CR LF.
QString Texto(const QString& caminho);
// Every capture of the pattern's first group, in order.
QStringList Capturas(const QString& texto, const QString& padrao);

} // namespace LeituraPagina

// Texts compared as std::string, so a failure shows them as text.
inline std::string Std(const QString& texto) { return texto.toStdString(); }
std::string Std(const QStringList& lista);
