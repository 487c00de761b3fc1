/*
 * Turns a command's declared options and its arguments into a Lidos, or stops at the first fault.
 * Le first has SeparaOpcionais take the ValorOpcional options and their values out of the list,
 * then walks what is left, telling options from files, and last checks the gathered result against
 * what the command requires. Both passes write to the same Lidos, whose chaves serves to detect
 * repeats and, later, absences. The builder functions make the declarations that Procura searches.
 */
#include "core/app/ArgumentosLct.h"

#include "core/app/SaidaLct.h"

#include <algorithm>

namespace ArgumentosLct {

namespace {

QString Repetida(const QString& opcao) { return QStringLiteral("A opção %1 foi dada mais de uma vez.").arg(opcao); }

// The pointer leads into comando.opcoes, so it is good only while that list stands unchanged.
const Opcao* Procura(const Comando& comando, const QString& nome)
{
    const auto o = std::find_if(comando.opcoes.begin(), comando.opcoes.end(),
                                [&](const Opcao& opcao) { return opcao.nome == nome; });
    return o == comando.opcoes.end() ? nullptr : &*o;
}

bool PareceOpcao(const QString& argumento) { return argumento.startsWith(u'-') && argumento.size() > 1; }

// The options with an optional value leave the arguments first, wherever they stand.
QStringList SeparaOpcionais(const Comando& comando, QStringList args, Lidos& lidos)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const Opcao* opcao = Procura(comando, args[i]);
        if (!opcao || opcao->tipo != Tipo::ValorOpcional) continue;
        if (lidos.chaves.contains(opcao->nome) && !opcao->repetivel) {
            lidos.erro = Repetida(opcao->nome);
            return {};
        }
        lidos.chaves.insert(opcao->nome);
        // When the next argument is refused, or there is none, the option stays in chaves with no
        // entry in valores, and that argument is left for Le to read as an option or a file.
        if (i + 1 < args.size() && opcao->aceitaValor && opcao->aceitaValor(args[i + 1])) {
            lidos.valores.insert(opcao->nome, args[i + 1]);
            // The value goes before the option: removing at i + 1 leaves the option still at i.
            args.remove(i + 1);
        }
        args.remove(i);
        // Undoes the loop's increment, as the next argument has moved into place i. With "--pdf",
        // "x.pdf", "a" and x.pdf accepted, both removals leave "a" at 0; i drops to -1 and returns
        // to 0 to read it.
        --i;
    }
    return args;
}

} // namespace

Opcao ComValor(const QString& nome, bool obrigatoria)
{
    Opcao o;
    o.nome = nome;
    o.obrigatoria = obrigatoria;
    return o;
}

Opcao Marca(const QString& nome, bool repetivel)
{
    Opcao o;
    o.nome = nome;
    o.tipo = Tipo::Marca;
    o.repetivel = repetivel;
    return o;
}

Opcao ValorOpcional(const QString& nome, bool (*aceitaValor)(const QString& argumento))
{
    Opcao o;
    o.nome = nome;
    o.tipo = Tipo::ValorOpcional;
    o.aceitaValor = aceitaValor;
    return o;
}

Opcao ComValores(const QString& nome)
{
    Opcao o;
    o.nome = nome;
    o.tipo = Tipo::Valores;
    // Without this, Le would report the second occurrence as a repeat before its value could join
    // the list.
    o.repetivel = true;
    return o;
}

Lidos Le(const Comando& comando, const QStringList& argumentos)
{
    Lidos lidos;
    // Returns an empty result that counts as Ok, so the number of files and the required options
    // go unchecked too.
    if (comando.ignoraResto) return lidos;
    const QStringList args = SeparaOpcionais(comando, argumentos, lidos);
    if (!lidos.Ok()) return lidos;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const Opcao* opcao = Procura(comando, a);
        if (!opcao) {
            if (PareceOpcao(a)) {
                lidos.erro = QStringLiteral("Opção desconhecida: %1").arg(a);
                return lidos;
            }
            lidos.posicionais.append(a);
            continue;
        }
        // Tested before the repeat, so "--pasta a --pasta" is told that a value is missing. It
        // also keeps the args[++i] below within the list.
        if ((opcao->tipo == Tipo::Valor || opcao->tipo == Tipo::Valores) && i + 1 >= args.size()) {
            lidos.erro = QStringLiteral("A opção %1 precisa de um valor.").arg(a);
            return lidos;
        }
        if (lidos.chaves.contains(a) && !opcao->repetivel) {
            lidos.erro = Repetida(a);
            return lidos;
        }
        lidos.chaves.insert(a);
        // Advancing i consumes the value, so the loop never looks it up as an option or counts it
        // as a file.
        if (opcao->tipo == Tipo::Valor) lidos.valores.insert(a, args[++i]);
        if (opcao->tipo == Tipo::Valores) lidos.listas[a].append(args[++i]);
    }
    if (lidos.posicionais.size() != comando.posicionais) {
        lidos.erro = comando.faltaPosicional;
        return lidos;
    }
    // Counts the distinct names present: none given and two given, such as --cnpj with --cpf, both
    // end in the same fault.
    if (!comando.umDe.isEmpty()
        && std::count_if(comando.umDe.begin(), comando.umDe.end(), [&](const QString& o) { return lidos.chaves.contains(o); })
               != 1) {
        lidos.erro = comando.faltaUmDe;
        return lidos;
    }
    // An empty dispensadaPor exempts nothing; otherwise the fault needs both the option and the
    // one that excuses it to be absent.
    for (const Opcao& opcao : comando.opcoes) {
        if (opcao.obrigatoria && !lidos.chaves.contains(opcao.nome)
            && !(!opcao.dispensadaPor.isEmpty() && lidos.chaves.contains(opcao.dispensadaPor))) {
            lidos.erro = QStringLiteral("Falta a opção %1.").arg(opcao.nome);
            return lidos;
        }
    }
    return lidos;
}

QString TextoUso()
{
    return QStringLiteral(
        "Uso:\n"
        "  mero-lct info ARQUIVO.LCT [--json]\n"
        "      mostra o que o arquivo de cotação, de proposta ou de cadastro contém\n"
        "  mero-lct planilha COTACAO.LCT [-o PLANILHA.xlsx|PLANILHA.csv]\n"
        "      grava a planilha de preços da cotação: pasta de trabalho do Excel quando o nome\n"
        "      termina em .xlsx, senão CSV (padrão: ao lado dela, com extensão .csv); um nome\n"
        "      terminado em .ods é recusado\n"
        "  mero-lct proposta COTACAO.LCT --planilha PLANILHA (--cnpj DOC | --cpf DOC)\n"
        "           --nome \"RAZÃO SOCIAL\" --validade DD/MM/AAAA [--pasta PASTA]\n"
        "           [--dados DADOS.json] [--pdf [PROPOSTA.pdf]] [--precos-de CAMINHO]...\n"
        "      preenche a cotação com a planilha (.xlsx, .ods ou CSV) e gera o arquivo da proposta\n"
        "      e a proposta em HTML na pasta (padrão: a pasta atual); --dados preenche os dados\n"
        "      pessoais (um campo por caixa de \"Informar Dados\", pelo nome do controle,\n"
        "      ex.: {\"Txt_Endereco\": \"...\"}); --pdf grava também a proposta em PDF (padrão:\n"
        "      Proposta_<documento>_<ano>_<processo>.pdf na pasta), sem precisar de tela gráfica;\n"
        "      --precos-de (repetível: um arquivo de proposta já enviada, uma pasta delas ou uma\n"
        "      lista de preços .xlsx, .ods ou CSV) reaproveita antes da planilha os preços e marcas\n"
        "      dados antes, sem trocar os que a cotação já traz, e mostra o resumo; com ele,\n"
        "      --planilha é opcional e os valores dela valem sobre os reaproveitados\n"
        "  mero-lct cadastro DADOS.json [--pasta PASTA]\n"
        "      preenche a tela de cadastro com o JSON de \"info --json\" e gera o arquivo de cadastro\n"
        "      do fornecedor na pasta (padrão: a pasta atual)\n"
        "  mero-lct --version\n"
        "      mostra a versão do programa\n"
        "Saída: 0 feito; 1 dados recusados (a mensagem vai para a saída de erros); 2 uso incorreto.\n");
}

int Uso(QTextStream& erro, const QString& motivo)
{
    // An empty motivo prints the usage text alone, with the same exit status.
    if (!motivo.isEmpty()) erro << "mero-lct: " << motivo << Qt::endl;
    erro << TextoUso();
    return MeroLct::ErroDeUso;
}

} // namespace ArgumentosLct
