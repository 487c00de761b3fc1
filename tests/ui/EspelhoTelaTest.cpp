#include "core/common/EstadoControles.h"
#include "ui/platform/EspelhoTela.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

namespace {

enum class Controle { Nome, Marca, Quantos };
using Estado = EstadoControlesTipados<Controle, int(Controle::Quantos)>;

// A screen whose controls are an enumeration: each widget shows the state of the control it
// was registered with, whatever its object name, and a widget registered without one is
// left as the window built it.
TEST(EspelhoTelaTest, WidgetMostraOEstadoDoSeuControle)
{
    QWidget janela;
    auto* nome = new QLineEdit(&janela);
    nome->setObjectName(QStringLiteral("Marca")); // the object name is not what counts
    auto* marca = new QCheckBox(&janela);
    auto* fixo = new QLineEdit(QStringLiteral("fixo"), &janela);
    fixo->setObjectName(QStringLiteral("Nome"));
    EspelhoTela espelho;
    espelho.Registra(nome, int(Controle::Nome));
    espelho.Registra(marca, int(Controle::Marca));
    espelho.Registra(fixo);

    Estado estado;
    estado.Controle(Controle::Nome).texto = QStringLiteral("ACME");
    estado.Controle(Controle::Nome).habilitado = false;
    estado.Controle(Controle::Marca).marcado = true;
    estado.Controle(Controle::Marca).visivel = false;
    espelho.Aplica(estado);

    EXPECT_EQ(nome->text(), QStringLiteral("ACME"));
    EXPECT_FALSE(nome->isEnabled());
    EXPECT_TRUE(marca->isChecked());
    EXPECT_TRUE(marca->isHidden());
    EXPECT_EQ(fixo->text(), QStringLiteral("fixo"));
    EXPECT_FALSE(fixo->isHidden());
    EXPECT_EQ(espelho.Widget(int(Controle::Marca)), marca);
    EXPECT_EQ(espelho.Widget(int(Controle::Quantos)), nullptr);
}

} // namespace
