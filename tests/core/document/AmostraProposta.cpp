/*
 * Builds the in-memory input of the document tests: grids whose row 0 holds the headers, item rows
 * appended under them, and the data of one supplier. Cells are placed by position alone, so each
 * append function goes with one grid: AcrescentaItem with the 11 columns of GradeItens,
 * AcrescentaItemLote with the 10 of GradeOculta.
 */
#include "AmostraProposta.h"

using namespace Qt::StringLiterals;

namespace AmostraProposta {

std::unique_ptr<TabelaTexto> GradeItens()
{
    auto g = std::make_unique<TabelaTexto>(11);
    const char* cab[] = {"",           "Sequência",     "Cod. do Item",  "Unidade",     "Descrição do material/serviço",
                         "Quantidade", "Valor do Iten", "Marca do Item", "Valor Total", "N° Lote",
                         "Seq"};
    // The headers have accents, hence fromUtf8; the loop bound, the constructor's argument and the
    // length of the list must stay equal.
    for (int c = 0; c < 11; ++c) g->DefineTexto(0, c, QString::fromUtf8(cab[c]));
    return g;
}

std::unique_ptr<TabelaTexto> GradeOculta()
{
    auto g = std::make_unique<TabelaTexto>(10);
    const char* cab[] = {"",
                         "Cod. do Item",
                         "Unidade",
                         "Descrição do material/serviço",
                         "Quantidade",
                         "Valor do Iten",
                         "Marca do Item",
                         "Valor Total",
                         "N° Lote",
                         "Seq"};
    for (int c = 0; c < 10; ++c) g->DefineTexto(0, c, QString::fromUtf8(cab[c]));
    return g;
}

void AcrescentaItem(TabelaTexto& grade, int seq, const QString& total, const QString& marca)
{
    const QString n = QString::number(seq);
    // With a quantity of 1,0000 the unit value equals the total, so `total` fills both column 6
    // and column 8; the lot cell, column 9, stays null.
    grade.AdicionaLinha(
        {u"CHAVE"_s, n, u"IT"_s + n, u"UN"_s, u"Item número "_s + n, u"1,0000"_s, total, marca, total, QString(), n});
}

void AcrescentaItemLote(TabelaTexto& grade, const QString& codigo, const QString& lote, const QString& unitario,
                        const QString& total, const QString& marca)
{
    // Taken before the row is added, while the header still counts as one: the first item gets 1,
    // the second 2.
    const QString seq = QString::number(grade.Linhas());
    // Unit value and total go in as given, with no check against the quantity, so a test may pass
    // a pair that does not multiply out.
    grade.AdicionaLinha(
        {u"CHAVE"_s, codigo, u"CX"_s, u"Material "_s + codigo, u"2,0000"_s, unitario, marca, total, lote, seq});
}

DadosDocumentoProposta Dados()
{
    DadosDocumentoProposta d;
    d.Txt_PrsLct = u"000123/2024"_s;
    d.Txt_Nome = u"PREFEITURA MUNICIPAL DE EXEMPLO"_s;
    d.NomeFornecedor = u"PAPELARIA MODELO LTDA"_s;
    d.DataValidade = QDate(2024, 8, 30);
    // A masked box nobody filled holds its bare mask, not an empty text.
    d.Msk_CpfFrn = u"___.___.___-__"_s;
    d.Msk_CnpjFrn = u"12.345.678/0001-95"_s;
    d.Txt_IncEstadual = u"123.456.789.110"_s;
    d.Txt_CidFrn = u"Campinas"_s;
    d.Txt_Estado = u"SP"_s;
    d.Txt_Endereco = u"Rua das Flores, 100"_s;
    d.Msk_TelFrn = u"(19) 3232-1010"_s;
    d.Msk_FaxFrn = u"(__) ____-____"_s;
    d.Txt_Email = u"vendas@exemplo.com.br"_s;
    d.Txt_Banco = u"Banco Exemplo"_s;
    d.Txt_Agencia = u"1234-5"_s;
    d.Txt_Conta = u"98765-4"_s;
    d.Txt_NomRep = u"Maria da Silva"_s;
    d.Txt_RgRep = u"12.345.678-9"_s;
    d.Txt_OrgaoExp = u"SSP/SP"_s;
    d.Txt_EstadoCivil = u"Casada"_s;
    d.Txt_Nacionalidade = u"Brasileira"_s;
    d.Msk_CpfRep = u"123.456.789-09"_s;
    d.Txt_EmailRep = u"maria@exemplo.com.br"_s;
    // 19 characters of text followed by 781 blanks.
    d.Observacoes = u"Entrega em 10 dias."_s.leftJustified(800);
    return d;
}

} // namespace AmostraProposta
