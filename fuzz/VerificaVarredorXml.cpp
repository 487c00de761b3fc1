#include "Verificacoes.h"

#include "core/exchange/VarredorXml.h"

namespace Fuzz {

namespace {

// The tokens of a part, fed in pieces of `pedaco` bytes, as one text: kind, name or the
// character data (texts joined, as the workbook reader joins them), the fault at the end.
QString Tokens(QByteArrayView xml, qsizetype pedaco, QString& falha)
{
    VarredorXml v;
    QString r;
    QString texto;
    qsizetype dado = 0;
    int profundidade = 0;
    for (;;) {
        const VarredorXml::Token t = v.Proximo();
        if (t == VarredorXml::Token::FaltamDados) {
            if (dado >= xml.size()) {
                v.FimDosDados();
            } else {
                const qsizetype n = std::min(pedaco, xml.size() - dado);
                v.Acrescenta(xml.sliced(dado, n));
                dado += n;
            }
            continue;
        }
        if (t != VarredorXml::Token::Texto && !texto.isEmpty()) {
            r += u'[' + texto + u']';
            texto.clear();
        }
        switch (t) {
        case VarredorXml::Token::Texto:
            if (!v.Texto().toString().isValidUtf16()) falha = QStringLiteral("texto que não é UTF-16 válido");
            if (profundidade == 0) falha = QStringLiteral("texto fora do elemento raiz");
            texto += v.Texto();
            break;
        case VarredorXml::Token::Inicio:
            ++profundidade;
            r += u'<' + QString::fromUtf8(v.Nome()) + u'>';
            break;
        case VarredorXml::Token::Fim:
            if (--profundidade < 0) falha = QStringLiteral("fim de elemento sem início");
            r += QStringLiteral("</") + QString::fromUtf8(v.Nome()) + u'>';
            break;
        case VarredorXml::Token::FimDocumento:
            if (profundidade != 0) falha = QStringLiteral("documento aceito com elementos abertos");
            return r;
        case VarredorXml::Token::Erro:
            return r + u'!';
        case VarredorXml::Token::FaltamDados:
            break;
        }
        if (!falha.isEmpty()) return r;
    }
}

} // namespace

// An XML part of a workbook as anyone could hand it: the scanner gives the same verdict, and
// to a part it accepts the same tokens, whatever the pieces it is fed in, its text is valid UTF-16, and what it
// accepts is balanced.
QString VerificaVarredorXml(QByteArrayView entrada)
{
    QString falha;
    const QString inteiro = Tokens(entrada, entrada.size() + 1, falha);
    if (!falha.isEmpty()) return falha;
    for (const qsizetype pedaco : {qsizetype(1), qsizetype(3), qsizetype(64)}) {
        const QString aos = Tokens(entrada, pedaco, falha);
        if (!falha.isEmpty()) return falha;
        // A fault may be found sooner when more has come (the bytes are checked as they
        // arrive), so of a refused part only the verdict must agree.
        const bool recusado = inteiro.endsWith(u'!');
        if (recusado != aos.endsWith(u'!'))
            return QStringLiteral("em pedaços de %1 bytes %2").arg(pedaco).arg(recusado ? "aceito, inteiro recusado" : "recusado, inteiro aceito");
        if (!recusado && aos != inteiro)
            return QStringLiteral("em pedaços de %1 bytes: %2; inteiro: %3").arg(pedaco).arg(aos.left(200), inteiro.left(200));
    }
    return {};
}

} // namespace Fuzz
