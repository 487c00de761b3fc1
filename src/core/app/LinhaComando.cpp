/*
 * Turns the arguments into one request and picks the screen for a file. Le only looks at the texts
 * and never opens the file; TelaDoArquivo is asked afterwards, with the path Le returned.
 */
#include "core/app/LinhaComando.h"

#include "core/app/TextosPrincipal.h"
#include "core/registration/ArquivoCadastro.h"

namespace LinhaComando {

namespace {

bool PedeAjuda(const QString& a) { return a == u"-h" || a == u"--help" || a == u"--ajuda"; }
bool PedeVersao(const QString& a) { return a == u"-v" || a == u"--version" || a == u"--versao"; }

Pedido Erro(const QString& texto)
{
    Pedido p;
    p.acao = Acao::ErroDeUso;
    p.erro = texto;
    return p;
}

} // namespace

Pedido Le(const QStringList& argumentos)
{
    const qsizetype fimOpcoes = argumentos.indexOf(QStringLiteral("--"));
    const QStringList opcoes = fimOpcoes < 0 ? argumentos : argumentos.first(fimOpcoes);
    for (const QString& a : opcoes) {
        // Help is sought in the whole list before version, and both before unknown options: "-v
        // -h" gives help, and so does "--abc --help".
        if (PedeAjuda(a)) return Pedido{Acao::Ajuda, {}, {}};
    }
    for (const QString& a : opcoes) {
        if (PedeVersao(a)) return Pedido{Acao::Versao, {}, {}};
    }

    QStringList arquivos;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        // Only the first "--" is dropped; a second one is taken as a file name.
        if (i == fimOpcoes) continue;
        const bool depoisDoFim = fimOpcoes >= 0 && i > fimOpcoes;
        // A lone "-" has size 1 and passes as a file name.
        if (!depoisDoFim && a.startsWith(u'-') && a.size() > 1)
            return Erro(QStringLiteral("Opção desconhecida: %1").arg(a));
        // This holds after "--" too, so an empty `arquivo` can only mean that no file was given.
        if (a.isEmpty()) return Erro(QStringLiteral("O nome do arquivo está vazio."));
        arquivos.append(a);
    }
    if (arquivos.size() > 1) return Erro(QStringLiteral("Informe um só arquivo de cotação."));
    Pedido p;
    // With no file, value(0) gives an empty text instead of failing, and the action stays Abrir.
    p.arquivo = arquivos.value(0);
    return p;
}

Tela TelaDoArquivo(const QString& caminho)
{
    return EhArquivoCadastro(caminho) ? Tela::Cadastro : Tela::Proposta;
}

QString TextoVersao()
{
    return QStringLiteral("MERO ") + TextosPrincipal::Versao();
}

QString TextoAjuda()
{
    return QStringLiteral(
        "Uso: mero [ARQUIVO.LCT]\n"
        "Abre o MERO - Sistema de Cotação de Preço.\n"
        "Com um arquivo de cotação, o programa pede a identificação do fornecedor e, em seguida,\n"
        "carrega a cotação na tela de proposta; com um arquivo de cadastro do fornecedor\n"
        "(Cadastro_Fornecedor_...LCT), abre sobre ela a tela de cadastro, com o arquivo lido.\n"
        "\n"
        "Opções:\n"
        "  -h, --help      mostra esta ajuda e sai\n"
        "  -v, --version   mostra a versão do programa e sai\n"
        "\n"
        "Quando a pasta do programa não aceita gravação (uma cópia instalada), os arquivos de\n"
        "trabalho ficam em Documentos/MERO, na pasta pessoal.\n");
}

} // namespace LinhaComando
