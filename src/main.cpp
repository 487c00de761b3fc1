#include "app/MDIPrincipal.h"
#include "app/Traducao.h"
#include "app/TextosPrincipal.h"
#include "common/IdentificacaoFornecedor.h"
#include "common/PastasTrabalho.h"
#include "impressao/MotorWeb.h"
#include "impressao/OpcoesSanitizador.h"
#include "platform/Fontes.h"
#include "platform/InteracaoQt.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    PreparaMotorWeb();
    QApplication app(argc, argv);
    QApplication::setFont(Fontes::Padrao());
    QCoreApplication::setApplicationName(QStringLiteral("MERO"));
    QCoreApplication::setApplicationVersion(TextosPrincipal::Versao());
    const QString pastaPrograma = QCoreApplication::applicationDirPath();
    InstalaTraducaoPortugues(app, pastaPrograma);
    QApplication::setWindowIcon(QIcon(PastasTrabalho::CaminhoIcone(pastaPrograma)));

    // The one state shared by the screens, for the whole run.
    IdentificacaoFornecedor identificacao;
    InteracaoQt interacao;
    MDIPrincipal principal(identificacao, interacao, pastaPrograma);
    interacao.DefineJanela(&principal);
    principal.MostraMaximizada();
    principal.AbreIdentificacao();
    return app.exec();
}
