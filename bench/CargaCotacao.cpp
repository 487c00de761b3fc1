/*
 * Builds quotation files of made-up records that come out the same whenever the options are the
 * same. Gera goes through the record numbers from 1, has Registro make each record and writes it
 * either straight to a file or through GravadorArquivoItens. Registro draws from a generator
 * seeded by the record number, so the seed, the word list and the order of the draws together
 * decide the text.
 */
#include "CargaCotacao.h"

#include "core/exchange/GravadorArquivoItens.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QStringList& Palavras()
{
    // Built once, on the first call. A word listed twice, such as "embalagem", is drawn twice as
    // often, and changing the list changes the text of records made with the same seed.
    static const QStringList p = QString::fromUtf8(
        "caneta esferográfica azul ponta média papel sulfite formato gramatura resma caixa com "
        "unidades material de escritório limpeza detergente neutro água sanitária frasco litros "
        "serviço de manutenção preventiva corretiva equipamentos ar condicionado split instalação "
        "peças reposição garantia mínima meses conforme memorial descritivo anexo ao edital "
        "medicamento comprimido revestido miligramas blíster embalagem hospitalar gaze algodão "
        "hidrófilo pacote gêneros alimentícios arroz feijão açúcar cristal óleo de soja café "
        "torrado moído embalagem a vácuo quilograma cimento areia brita tijolo cerâmico elétrico "
        "lâmpada led potência watts bivolt cabo flexível milímetros rolo metros tinta acrílica "
        "fosca galão branco gelo pneu aro combustível gasolina comum diesel transporte escolar "
        "uniforme camiseta malha algodão tamanhos variados impressão frente verso cartucho toner "
        "preto compatível impressora laser mobiliário cadeira giratória mesa madeira MDF acabamento")
                                      .split(u' ', Qt::SkipEmptyParts);
    return p;
}

// Words are added until the length is reached and the last one is cut, so the result has exactly
// `tamanho` characters and may end in a blank.
QString Texto(QRandomGenerator& g, int tamanho)
{
    const QStringList& p = Palavras();
    QString t;
    t.reserve(tamanho + 20);
    while (t.size() < tamanho) {
        if (!t.isEmpty()) t += u' ';
        t += p[int(g.bounded(p.size()))];
    }
    t.truncate(tamanho);
    return t;
}

// A text exactly `largura` characters long, none of them blank at either end.
QString Cheio(QRandomGenerator& g, int largura)
{
    // The cut may leave a blank at the end, so both ends are overwritten with letters; `largura`
    // must be at least 1.
    QString t = Texto(g, largura);
    t[0] = u'É';
    t[t.size() - 1] = u'ç';
    return t;
}

int LoteDe(const CargaCotacao::Opcoes& o, int n)
{
    if (o.lotes <= 0) return 0;
    // Rounded up, so the last lot takes what is left: 10,000 records in 3 lots give 3,334 per lot,
    // record 3,334 falls in lot 1, 3,335 in lot 2 and 10,000 in lot 3.
    const int porLote = (o.registros + o.lotes - 1) / o.lotes;
    return (n - 1) / porLote + 1;
}

} // namespace

namespace CargaCotacao {

// Needs at least 12 characters, all digits; anything after the twelfth is dropped.
QString CnpjValido(const QString& doze)
{
    QString c = doze.left(12);
    auto digito = [&](int quantos) {
        // Both digits share one table: the first skips the leading 6 and starts at 5, the second
        // uses all 13 weights.
        static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        int soma = 0;
        for (int i = 0; i < quantos; ++i) soma += c[i].digitValue() * pesos[13 - quantos + i];
        // For 123456780001 the first sum is 222, remainder 2, digit 9; the second is 237,
        // remainder 6, digit 5. Remainders 0 and 1 would give 11 and 10, which are not single
        // digits, so they become 0.
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    };
    c += QString::number(digito(12));
    // The lambda reads `c` by reference, so the first digit must already be appended when the
    // second is computed.
    c += QString::number(digito(13));
    return c;
}

RegistroItem Registro(const Opcoes& o, int n)
{
    // One generator per record, so a record does not depend on the ones before it.
    QRandomGenerator g(o.semente + quint32(n));
    RegistroItem r(o.layout);
    const int lote = LoteDe(o, n);
    const QString prefixo = CnpjValido(QStringLiteral("123456780001")) + QStringLiteral("0001232019");
    if (o.tipo == Tipo::Realista) {
        static const QStringList unidades = {QStringLiteral("UN"), QStringLiteral("CX"), QStringLiteral("PCT"),
                                             QStringLiteral("KG"), QStringLiteral("LITRO"), QStringLiteral("UNIDADE"),
                                             QStringLiteral("M"), QStringLiteral("RESMA")};
        r.Define(CampoItem::Chave, prefixo);
        // The code goes in one field or the other, depending on whether the record belongs to a
        // lot.
        r.Define(lote > 0 ? CampoItem::CodItemLote : CampoItem::CodItem, QString::number(100000 + n));
        r.Define(CampoItem::Unidade, unidades[int(g.bounded(unidades.size()))]);
        // The length is drawn before the words, from 50 to 500. Adding or moving a draw changes
        // everything drawn after it in the record.
        r.Define(CampoItem::Descricao, Texto(g, 50 + int(g.bounded(451))));
        r.Define(CampoItem::Quantidade, QString::number(1 + g.bounded(5000)));
        r.Define(CampoItem::NomeCliente, QString::fromUtf8("PREFEITURA MUNICIPAL DE SÃO JOSÉ DO RIO PRETO"));
        r.Define(CampoItem::Observacoes,
                 QString::fromUtf8("Entrega em até 15 dias após o recebimento da nota de empenho, no almoxarifado "
                                   "central. Validade mínima da proposta: 60 dias."));
        r.Define(CampoItem::NumLote, QString::number(lote));
        r.Define(CampoItem::Sequencia, QString::number(n));
        r.Define(CampoItem::SeqRegistro, QString::number(n));
    } else {
        // Widths come from the layout, so the fields are filled to the end whichever layout is
        // chosen.
        auto largura = [&](CampoItem c) { return PosicaoDe(o.layout, c).largura; };
        r.Define(CampoItem::Chave, prefixo + QStringLiteral("111222333000181"));
        for (const CampoItem c : {CampoItem::CodItem, CampoItem::CodItemLote, CampoItem::Unidade, CampoItem::Descricao,
                                  CampoItem::MarcaItem, CampoItem::NomeCliente, CampoItem::Observacoes})
            r.Define(c, Cheio(g, largura(c)));
        // Every digit place filled, with leading zeros: the values stay within the money range,
        // ten thousand of them too, where a hundred nines would leave it (the error box instead).
        for (const CampoItem c : {CampoItem::Quantidade, CampoItem::ValorItem, CampoItem::ValorTotal})
            r.Define(c, QStringLiteral("1.234,5600").rightJustified(largura(c), u'0'));
        // Zeros go on the left, so 42 in a field six wide becomes 000042.
        r.Define(CampoItem::NumLote, QString::number(lote).rightJustified(largura(CampoItem::NumLote), u'0'));
        r.Define(CampoItem::Sequencia, QString::number(n).rightJustified(largura(CampoItem::Sequencia), u'0'));
        r.Define(CampoItem::SeqRegistro, QString::number(n).rightJustified(largura(CampoItem::SeqRegistro), u'0'));
    }
    r.Define(CampoItem::Marcador, u"#");
    return r;
}

QString Gera(const QString& pasta, const Opcoes& o)
{
    // The seed is not part of the name: two calls that differ only in it use the same path in the
    // folder.
    const QString nome = QStringLiteral("cotacao-%1-%2-%3lotes-%4.LCT")
                             .arg(o.tipo == Tipo::Realista ? QStringLiteral("realista") : QStringLiteral("pior"))
                             .arg(TamRegistro(o.layout))
                             .arg(o.lotes)
                             .arg(o.registros);
    const QString caminho = QDir(pasta).filePath(o.registroARegistro ? QStringLiteral("r-") + nome : nome);
    if (o.registroARegistro) {
        QFile f(caminho);
        // Unbuffered, so that each record reaches the system as a write of its own instead of
        // being gathered into blocks.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return QString();
        for (int n = 1; n <= o.registros; ++n) {
            const RegistroItem r = Registro(o, n);
            if (f.write(r.Dados().data(), r.Dados().size()) != r.Dados().size()) return QString();
        }
        return caminho;
    }
    GravadorArquivoItens gravador;
    if (!gravador.Comeca(caminho, o.layout)) return QString();
    for (int n = 1; n <= o.registros; ++n)
        if (!gravador.Acrescenta(Registro(o, n))) return QString();
    // The path is returned only once Conclui has succeeded, so a caller never measures a file that
    // was not finished.
    return gravador.Conclui() ? caminho : QString();
}

} // namespace CargaCotacao
