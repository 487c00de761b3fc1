/*
 * Runs the poppler command-line tools and picks results out of their standard output. The PDF
 * readers go through Executa with a limit of 60 seconds. A status of -1 means the program did not
 * start, ran out of time or crashed.
 */
#include "LeituraPdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace LeituraPdf {

Saida Executa(const QString& programa, const QStringList& argumentos, int limiteMs, const QProcessEnvironment* ambiente)
{
    Saida s;
    QProcess p;
    if (ambiente) p.setProcessEnvironment(*ambiente);
    p.start(programa, argumentos);
    if (!p.waitForStarted(20000)) {
        s.erro = QStringLiteral("did not start: ") + programa;
        return s;
    }
    if (!p.waitForFinished(limiteMs)) {
        p.kill();
        // Waiting again after the kill lets the process be reaped before QProcess is destroyed.
        p.waitForFinished(5000);
        s.erro = QStringLiteral("did not finish in time: ") + programa;
        return s;
    }
    s.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.saida = QString::fromUtf8(p.readAllStandardOutput());
    s.erro = QString::fromUtf8(p.readAllStandardError());
    return s;
}

int Paginas(const QString& pdf)
{
    const Saida s = Executa(QStringLiteral("pdfinfo"), {pdf}, 60000);
    // The multiline option lets ^ match at the start of each line, so "Pages:   12" is found below
    // other fields and gives 12.
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                       .match(s.saida);
    return s.status == 0 && m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString Texto(const QString& pdf, int pagina)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (pagina > 0) args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    args << pdf << QStringLiteral("-");
    return Executa(QStringLiteral("pdftotext"), args, 60000).saida;
}

QStringList Fontes(const QString& pdf)
{
    QStringList nomes;
    const QStringList linhas = Executa(QStringLiteral("pdffonts"), {pdf}, 60000).saida.split(u'\n');
    // Two heading lines come first, so names start at index 2. The empty piece after the final
    // newline has no name and is skipped.
    for (qsizetype i = 2; i < linhas.size(); ++i) {
        const QString nome = linhas[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!nome.isEmpty()) nomes.append(nome);
    }
    return nomes;
}

} // namespace LeituraPdf
