#include "TelaPropostaTeste.h"

#include "core/proposal/ControlesProposta.h"

namespace {

using ControlesPropostaTest = TelaPropostaTeste;

// A name the screen does not have used to read as a control shown and empty, so a typo
// in a rule went unnoticed; now it stops the debug build.
TEST_F(ControlesPropostaTest, ControleDesconhecidoEErroDeProgramacao)
{
    EXPECT_DEBUG_DEATH((void)tela->Visivel(QStringLiteral("Label99")), "Label99");
    EXPECT_DEBUG_DEATH((void)tela->Texto(QStringLiteral("Txt_Inexistente")), "Txt_Inexistente");
    EXPECT_DEBUG_DEATH(tela->DefineTextoCampo(QStringLiteral("Msk_Inexistente"), QString()), "Msk_Inexistente");
}

TEST_F(ControlesPropostaTest, TodoControleDeclaradoTemEstado)
{
    for (const QString& nome : ControlesProposta::Todos())
        EXPECT_TRUE(tela->Controles().Contem(nome)) << nome.toStdString();
}

} // namespace
