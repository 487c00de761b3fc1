// What the screen sets in its grids before the pages are made stops where the page stops:
// a run whose sum leaves the money range leaves the rows after it as they were.
#include "../document/AmostraProposta.h"

#include "core/proposal/ColunasProposta.h"
#include "core/proposal/PreparoDocumento.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each of the two halves fits the money range; their sum does not.
const QString kMetadeDoLimite = u"600.000.000.000.000,0000"_s;

TEST(PreparoDocumento, ItensParamNaLinhaEmQueASomaDaPaginaEstoura)
{
    auto itens = AmostraProposta::GradeItens();
    AmostraProposta::AcrescentaItem(*itens, 1, kMetadeDoLimite, u" "_s);
    AmostraProposta::AcrescentaItem(*itens, 2, kMetadeDoLimite, u""_s);
    AmostraProposta::AcrescentaItem(*itens, 3, u"abc"_s, u""_s);

    PreparoDocumento::Itens(*itens);

    // The row that overflows is still set; the one after it is not reached.
    EXPECT_EQ(itens->Texto(1, ColItens::Marca), u"."_s);
    EXPECT_EQ(itens->Texto(2, ColItens::Marca), u"."_s);
    EXPECT_EQ(itens->Texto(3, ColItens::Marca), u""_s);
    EXPECT_EQ(itens->Texto(3, ColItens::Total), u"abc"_s);
}

TEST(PreparoDocumento, LotesSemTotalGeralNaoTocamOsValoresUnitarios)
{
    auto copia = AmostraProposta::GradeOculta();
    AmostraProposta::AcrescentaItemLote(*copia, u"A"_s, u"1"_s, u"abc"_s, kMetadeDoLimite);
    AmostraProposta::AcrescentaItemLote(*copia, u"B"_s, u"1"_s, u"0,0000"_s, kMetadeDoLimite);

    PreparoDocumento::Lotes(*copia);

    // The lot document stops at its grand total, before any lot is printed.
    EXPECT_EQ(copia->Texto(1, ColCopia::Valor), u"abc"_s);
    EXPECT_EQ(copia->Texto(2, ColCopia::Valor), u"0,0000"_s);

    // The same rows with totals that fit: the printed lot's unit values are set.
    copia->DefineTexto(1, ColCopia::Total, u"1,0000"_s);
    copia->DefineTexto(2, ColCopia::Total, u"2,0000"_s);
    PreparoDocumento::Lotes(*copia);
    EXPECT_EQ(copia->Texto(1, ColCopia::Valor), u"0,000"_s);
    EXPECT_EQ(copia->Texto(2, ColCopia::Valor), u"0,000"_s);
}

} // namespace
