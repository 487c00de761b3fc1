/*
 * Tests the two edits made to a registration in memory, with no file involved. AdicionaAtividade
 * returns nothing when it adds the activity and the message text when it refuses. InsereSocio
 * compares the entry with the existing rows by document and participation, changes the list in
 * place and reports the rows it overwrote and the participations it appended.
 */
#include "AmostraCadastro.h"
#include "core/registration/EdicaoCadastro.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <gtest/gtest.h>

using namespace AmostraCadastro;
namespace L = ListasCadastro;
using C = CampoCadastro;

namespace {

TEST(AdicionaAtividadeTest, AparadaNoFimSemRepetirNemBrancos)
{
    // The explicit empty list replaces the sample's three default activities.
    DadosCadastro d = Empresa({});
    EXPECT_EQ(AdicionaAtividade(d, QStringLiteral("  Papelaria ")), std::nullopt);
    // The first entry was stored without its outer blanks, so this one equals it and is refused.
    EXPECT_EQ(AdicionaAtividade(d, QStringLiteral("Papelaria")), TextosCadastro::AtividadeRepetida);
    // Letter case counts.
    EXPECT_EQ(AdicionaAtividade(d, QStringLiteral("PAPELARIA")), std::nullopt);
    for (const QString& vazia : {QString(), QStringLiteral("   ")})
        EXPECT_EQ(AdicionaAtividade(d, vazia), TextosCadastro::AtividadeVazia);
    // The refused entries left nothing behind; the two accepted ones stay in the order they were
    // entered.
    EXPECT_EQ(d.atividades, (QStringList{"Papelaria", "PAPELARIA"}));
}

QStringList Participacoes(const DadosCadastro& d)
{
    QStringList tipos;
    for (const DadosSocio& s : d.proprietarios) tipos.append(s.Campo(C::TipoParticipacao));
    return tipos;
}

TEST(InsereSocioTest, MesmoDocumentoEParticipacaoSobrescreveNoLugar)
{
    DadosCadastro d = Empresa();
    d.proprietarios = {Socio("ANA", "CPF. 111.444.777-35", L::MembroQuadro),
                       Socio("BRUNO", "CPF. 529.982.247-25", L::MembroQuadro)};
    // The participation is in capitals on purpose: the match with the existing row must ignore
    // case, including that of the accented letter.
    DadosSocio ana = Socio(" ANA LIMA ", "CPF. 111.444.777-35", QStringLiteral("2 - MEMBRO DO QUADRO SOCIETÁRIO"));
    ana.Define(C::CidadeSocio, " Niterói ");
    const InsercaoSocio r = InsereSocio(d, ana);
    // Overwritten rows are reported by index from 0, so this is ANA's row; BRUNO has the same
    // participation but another document.
    EXPECT_EQ(r.sobrescritos, std::vector<qsizetype>{0});
    EXPECT_TRUE(r.acrescentados.isEmpty());
    ASSERT_EQ(d.proprietarios.size(), 2);
    EXPECT_EQ(d.proprietarios[0].Campo(C::NomeSocio), "ANA LIMA");
    EXPECT_EQ(d.proprietarios[0].Campo(C::CidadeSocio), "Niterói");
    // The row keeps its own participation text, not the entry's letter case.
    EXPECT_EQ(d.proprietarios[0].Campo(C::TipoParticipacao), L::MembroQuadro);
    EXPECT_EQ(d.proprietarios[1].Campo(C::NomeSocio), "BRUNO");
}

TEST(InsereSocioTest, OutraParticipacaoAcrescenta)
{
    DadosCadastro d = Empresa();
    d.proprietarios = {Socio("ANA", "CPF. 111.444.777-35", L::MembroQuadro)};
    // The document alone does not make a match: a different participation adds a row after the
    // existing one.
    const InsercaoSocio r = InsereSocio(d, Socio("ANA", "CPF. 111.444.777-35", L::RepresentanteLegal));
    EXPECT_TRUE(r.sobrescritos.empty());
    EXPECT_EQ(r.acrescentados, QStringList{L::RepresentanteLegal});
    EXPECT_EQ(Participacoes(d), (QStringList{L::MembroQuadro, L::RepresentanteLegal}));
}

TEST(InsereSocioTest, OsDoisPapeisViramDuasLinhasCadaVez)
{
    DadosCadastro d = Empresa();
    const DadosSocio ana = Socio("ANA", "CPF. 111.444.777-35", L::RepresentanteEMembro);
    // The combined type is never stored as such: it is split into one row per role, the
    // representative first.
    EXPECT_EQ(InsereSocio(d, ana).acrescentados, (QStringList{L::RepresentanteLegal, L::MembroQuadro}));
    // No row holds the third type's text, so entering it again appends two more.
    InsereSocio(d, ana);
    EXPECT_EQ(Participacoes(d),
              (QStringList{L::RepresentanteLegal, L::MembroQuadro, L::RepresentanteLegal, L::MembroQuadro}));
    for (const DadosSocio& s : d.proprietarios) EXPECT_EQ(s.Campo(C::NomeSocio), "ANA");
}

} // namespace
