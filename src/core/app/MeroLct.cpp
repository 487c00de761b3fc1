#include "MeroLct.h"

#include "InteracaoTerminal.h"
#include "TelaExercicio.h"
#include "common/CodigoPagina.h"
#include "common/IdentificacaoFornecedor.h"
#include "common/Mascaras.h"
#include "common/NumeroTexto.h"
#include "common/GravacaoSegura.h"
#include "exchange/CampoItem.h"
#include "exchange/ChaveItem.h"
#include "exchange/DeteccaoLayout.h"
#include "exchange/LeitorArquivoItens.h"
#include "exchange/PlanilhaPrecos.h"
#include "proposal/ColunasProposta.h"
#include "proposal/PlanilhaTela.h"
#include "proposal/TelaProposta.h"
#include "proposal/TextosProposta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace MeroLct {

namespace {

constexpr int TamRegistroCadastro = 2138;

const QString kArquivoIlegivel = QStringLiteral("Não foi possível abrir o arquivo: %1");
const QString kTipoDesconhecido = QStringLiteral(
    "O arquivo %1 não é um arquivo de cotação, de proposta nem de cadastro do fornecedor.");
const QString kSemItens = QStringLiteral("O arquivo %1 não tem nenhum item.");

struct Opcoes {
    QStringList posicionais;
    QHash<QString, QString> valores;
    QSet<QString> chaves;
    QString erro;
};

// Options that take a value, and flags that do not.
Opcoes LeOpcoes(const QStringList& args, const QStringList& comValor, const QStringList& semValor)
{
    Opcoes o;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (comValor.contains(a)) {
            if (i + 1 >= args.size()) {
                o.erro = QStringLiteral("A opção %1 precisa de um valor.").arg(a);
                return o;
            }
            if (o.valores.contains(a)) {
                o.erro = QStringLiteral("A opção %1 foi dada mais de uma vez.").arg(a);
                return o;
            }
            o.valores.insert(a, args[++i]);
        } else if (semValor.contains(a)) {
            o.chaves.insert(a);
        } else if (a.startsWith(u'-') && a.size() > 1) {
            o.erro = QStringLiteral("Opção desconhecida: %1").arg(a);
            return o;
        } else {
            o.posicionais.append(a);
        }
    }
    return o;
}

int Uso(QTextStream& erro, const QString& motivo)
{
    if (!motivo.isEmpty()) erro << "mero-lct: " << motivo << Qt::endl;
    erro << TextoUso();
    return ErroDeUso;
}

bool Legivel(const QString& caminho, QTextStream& erro)
{
    QFile f(caminho);
    if (QFileInfo(caminho).isFile() && f.open(QIODevice::ReadOnly)) return true;
    erro << kArquivoIlegivel.arg(QDir::toNativeSeparators(caminho)) << Qt::endl;
    return false;
}

// A screen with nobody identified: enough to read a quotation.
struct TelaSemJanela {
    IdentificacaoFornecedor identificacao;
    InteracaoTerminal pessoa;
    TelaProposta tela;

    TelaSemJanela(QTextStream& erro, const QString& pastaPrograma, const IdentificacaoFornecedor& id = {},
                  bool soErros = false)
        : identificacao(id), pessoa(erro, soErros), tela(identificacao, pessoa, pastaPrograma)
    {
        tela.Carrega();
    }

    // False when the screen refused the file (its message is on standard error).
    bool Carrega(const QString& caminho)
    {
        tela.CarregaArquivoDe(caminho);
        return !pessoa.HouveErro() && (tela.Grid_DadosArq().LinhasItens() > 0 || tela.Gasparzinho().LinhasItens() > 0);
    }
};

enum class TipoArquivo { Cotacao, Cadastro, Desconhecido };

TipoArquivo Classifica(const QString& caminho, int& tamRegistro, QTextStream& erro)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return TipoArquivo::Desconhecido;
    const qint64 tamanho = f.size();
    const auto marcadorEm = [&](qint64 posicao) {
        char c = 0;
        return f.seek(posicao) && f.getChar(&c) && c == '#';
    };
    if (tamanho > 0 && tamanho % TamRegistroAtual == 0 && marcadorEm(TamRegistroAtual - 1)) {
        InteracaoTerminal pessoa(erro);
        if (!DetectaLayoutAntigo(caminho, pessoa)) {
            tamRegistro = TamRegistroAtual;
            return TipoArquivo::Cotacao;
        }
    }
    if (tamanho > 0 && marcadorEm(TamRegistroAntigo - 1)) {
        tamRegistro = TamRegistroAntigo;
        return TipoArquivo::Cotacao;
    }
    if (tamanho > 0 && tamanho % TamRegistroCadastro == 0 && marcadorEm(TamRegistroCadastro - 1)) {
        tamRegistro = TamRegistroCadastro;
        return TipoArquivo::Cadastro;
    }
    return TipoArquivo::Desconhecido;
}

QJsonArray Linhas(TabelaTexto& t)
{
    QJsonArray linhas;
    for (int l = 1; l < t.Linhas(); ++l) {
        QJsonArray celulas;
        for (int c = 0; c < t.Colunas(); ++c) celulas.append(t.Texto(l, c));
        linhas.append(celulas);
    }
    return linhas;
}

int Info(const QStringList& args, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma)
{
    const Opcoes o = LeOpcoes(args, {}, {QStringLiteral("--json")});
    if (!o.erro.isEmpty()) return Uso(erro, o.erro);
    if (o.posicionais.size() != 1) return Uso(erro, QStringLiteral("info espera um arquivo."));
    const QString caminho = o.posicionais[0];
    if (!Legivel(caminho, erro)) return Recusado;
    if (const QString recusa = TelaProposta::RecusaTamanho(caminho, QFileInfo(caminho).size()); !recusa.isEmpty()) {
        erro << recusa << Qt::endl;
        return Recusado;
    }

    int tamRegistro = 0;
    const TipoArquivo tipo = Classifica(caminho, tamRegistro, erro);
    if (tipo == TipoArquivo::Desconhecido) {
        erro << kTipoDesconhecido.arg(QDir::toNativeSeparators(caminho)) << Qt::endl;
        return Recusado;
    }
    QJsonObject json;
    json["tipo"] = tipo == TipoArquivo::Cotacao ? "cotacao" : "cadastro";
    json["tamanhoRegistro"] = tamRegistro;
    json["registros"] = double(LeitorArquivoItens::ContaRegistros(QFileInfo(caminho).size(), tamRegistro));

    if (tipo == TipoArquivo::Cadastro) {
        json["cnpjCliente"] = "";
        json["processo"] = "";
        json["cliente"] = "";
        json["lotes"] = QJsonArray();
        json["itens"] = QJsonArray();
    } else {
        TelaSemJanela t(erro, pastaPrograma, {}, true);
        if (!t.Carrega(caminho)) return Recusado;
        json["cnpjCliente"] = t.tela.Texto("Msk_CnpjCliente");
        json["processo"] = t.tela.Texto("Txt_PrsLct");
        json["cliente"] = t.tela.Texto("Txt_Nome");

        // The supplier, when the key says who answered (a proposal file).
        LeitorArquivoItens leitor;
        RegistroItem r(tamRegistro == TamRegistroAntigo ? LayoutItem::Antigo : LayoutItem::Atual);
        if (leitor.Abre(caminho, r.Layout()) && leitor.Le(1, r)) {
            json["nomeCliente"] = r.Texto(CampoItem::NomeCliente);
            const QString bruta = CodigoPagina::Decodifica(r.Bytes(CampoItem::Chave));
            const QChar tipoPessoa = ChaveItem::TipoPessoa(bruta);
            if (tipoPessoa == u'1' || tipoPessoa == u'0') {
                json["tipoPessoa"] = tipoPessoa == u'1' ? "juridica" : "fisica";
                json["documentoFornecedor"] = tipoPessoa == u'1' ? ChaveItem::FormataCnpjFornecedor(bruta)
                                                                 : ChaveItem::FormataCpfFornecedor(bruta);
            }
        }
        QJsonArray lotes;
        TabelaTexto& lista = t.tela.Grid_Atualizacao();
        TabelaTexto& copia = t.tela.Gasparzinho();
        for (int l = 1; l < lista.Linhas(); ++l) {
            const qint64 numero = NumeroTexto::LeInteiroInicial(lista.Texto(l, ColLotes::Numero));
            int quantos = 0;
            for (int k = 1; k < copia.Linhas(); ++k)
                if (NumeroTexto::LeInteiroInicial(copia.Texto(k, ColCopia::Lote)) == numero) ++quantos;
            lotes.append(QJsonObject{{"lote", lista.Texto(l, ColLotes::Numero)},
                                     {"valor", lista.Texto(l, ColLotes::Valor)},
                                     {"itens", quantos}});
        }
        json["lotes"] = lotes;
        json["itens"] = copia.LinhasItens() > 0 ? Linhas(copia) : Linhas(t.tela.Grid_DadosArq());
    }

    if (o.chaves.contains(QStringLiteral("--json"))) {
        saida << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
        return Sucesso;
    }
    saida << "Tipo: " << (tipo == TipoArquivo::Cotacao ? "cotação ou proposta" : "cadastro do fornecedor") << Qt::endl
          << "Tamanho do registro: " << tamRegistro << Qt::endl
          << "Registros: " << json["registros"].toInteger() << Qt::endl;
    if (tipo == TipoArquivo::Cadastro) return Sucesso;
    saida << "CNPJ do cliente: " << json["cnpjCliente"].toString() << Qt::endl
          << "Processo/Ano: " << json["processo"].toString() << Qt::endl
          << "Cliente: " << json["nomeCliente"].toString() << Qt::endl;
    if (json.contains("tipoPessoa"))
        saida << "Fornecedor: " << (json["tipoPessoa"] == "juridica" ? "CNPJ " : "CPF ")
              << json["documentoFornecedor"].toString() << Qt::endl;
    const QJsonArray lotes = json["lotes"].toArray();
    if (lotes.isEmpty()) {
        saida << "Lotes: nenhum (item a item)" << Qt::endl;
    } else {
        saida << "Lotes: " << lotes.size() << Qt::endl;
        for (const auto& valor : lotes) {
            const QJsonObject l = valor.toObject();
            saida << "  Lote " << l["lote"].toString() << ": " << l["itens"].toInt() << " item(ns), valor "
                  << l["valor"].toString() << Qt::endl;
        }
    }
    const QJsonArray itens = json["itens"].toArray();
    saida << "Itens: " << itens.size() << Qt::endl;
    const bool comLotes = !lotes.isEmpty();
    for (const auto& i : itens) {
        const QJsonArray c = i.toArray();
        const auto cel = [&](int k) { return c.at(k).toString(); };
        if (comLotes)
            saida << "  lote " << cel(ColCopia::Lote) << " | " << cel(ColCopia::Codigo) << " | " << cel(ColCopia::Unidade)
                  << " | " << cel(ColCopia::Quantidade) << " | " << cel(ColCopia::Valor) << " | "
                  << cel(ColCopia::Marca) << " | " << cel(ColCopia::Total) << " | "
                  << cel(ColCopia::Descricao).left(60) << Qt::endl;
        else
            saida << "  " << cel(ColItens::Sequencia) << " | " << cel(ColItens::Codigo) << " | "
                  << cel(ColItens::Unidade) << " | " << cel(ColItens::Quantidade) << " | " << cel(ColItens::Valor)
                  << " | " << cel(ColItens::Marca) << " | " << cel(ColItens::Total) << " | "
                  << cel(ColItens::Descricao).left(60) << Qt::endl;
    }
    return Sucesso;
}

int Planilha(const QStringList& args, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma)
{
    const Opcoes o = LeOpcoes(args, {QStringLiteral("-o")}, {});
    if (!o.erro.isEmpty()) return Uso(erro, o.erro);
    if (o.posicionais.size() != 1) return Uso(erro, QStringLiteral("planilha espera um arquivo de cotação."));
    const QString cotacao = o.posicionais[0];
    if (!Legivel(cotacao, erro)) return Recusado;
    const QFileInfo info(cotacao);
    const QString destino = o.valores.value(QStringLiteral("-o"),
                                            info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv")));
    TelaSemJanela t(erro, pastaPrograma, {}, true);
    if (!t.Carrega(cotacao)) {
        if (!t.pessoa.HouveErro()) erro << kSemItens.arg(QDir::toNativeSeparators(cotacao)) << Qt::endl;
        return Recusado;
    }
    const QFileInfo alvo(destino);
    if (QString motivo; !GravacaoSegura::Grava(destino, EscrevePlanilha(PlanilhaTela::LinhasDaTela(t.tela)), &motivo)) {
        erro << TextosProposta::PlanilhaNaoGravada.arg(QDir::toNativeSeparators(destino)) << "\n\n" << motivo << Qt::endl;
        return Recusado;
    }
    saida << TextosProposta::PlanilhaGravada.arg(QDir::toNativeSeparators(alvo.absoluteFilePath())) << Qt::endl;
    return Sucesso;
}

int Proposta(const QStringList& args, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma)
{
    const QStringList comValor = {"--planilha", "--cnpj", "--cpf", "--nome", "--validade", "--pasta"};
    const Opcoes o = LeOpcoes(args, comValor, {});
    if (!o.erro.isEmpty()) return Uso(erro, o.erro);
    if (o.posicionais.size() != 1) return Uso(erro, QStringLiteral("proposta espera um arquivo de cotação."));
    const bool cnpj = o.valores.contains("--cnpj"), cpf = o.valores.contains("--cpf");
    if (cnpj == cpf) return Uso(erro, QStringLiteral("Informe o documento do fornecedor com --cnpj ou com --cpf."));
    for (const QString& obrigatoria : {QStringLiteral("--planilha"), QStringLiteral("--nome"), QStringLiteral("--validade")})
        if (!o.valores.contains(obrigatoria)) return Uso(erro, QStringLiteral("Falta a opção %1.").arg(obrigatoria));

    const QString cotacao = o.posicionais[0];
    const QString planilha = o.valores.value("--planilha");
    const QString pasta = QDir(o.valores.value("--pasta", QDir::currentPath())).absolutePath();
    if (!Legivel(cotacao, erro) || !Legivel(planilha, erro)) return Recusado;
    if (!QFileInfo(pasta).isDir()) {
        erro << QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(pasta)) << Qt::endl;
        return Recusado;
    }

    // The identification form's checks, as the window makes them.
    IdentificacaoFornecedor id;
    {
        InteracaoTerminal pessoa(erro);
        TelaExercicio exercicio(id, pessoa);
        exercicio.Carrega();
        exercicio.DefineNome(o.valores.value("--nome"));
        exercicio.NomePerdeFoco();
        if (cnpj) {
            exercicio.EscolheJuridica();
            exercicio.DefineTextoCgc(Mascaras::TextoExibido(Mascaras::MascaraCnpj, o.valores.value("--cnpj")));
        } else {
            exercicio.EscolheFisica();
            exercicio.DefineTextoCpf(Mascaras::TextoExibido(Mascaras::MascaraCpf, o.valores.value("--cpf")));
        }
        if (exercicio.Confirma() != TelaExercicio::Resultado::AbreProposta) return Recusado;
    }

    TelaSemJanela t(erro, pastaPrograma, id);
    t.tela.DefinePastaDestino(pasta);
    t.tela.DefinePastaDocumentos(pasta);
    if (!t.Carrega(cotacao)) {
        if (!t.pessoa.HouveErro()) erro << kSemItens.arg(QDir::toNativeSeparators(cotacao)) << Qt::endl;
        return Recusado;
    }
    QFile f(planilha);
    if (f.size() > TamanhoMaximoPlanilha || !f.open(QIODevice::ReadOnly)) {
        erro << TextosProposta::PlanilhaIlegivel.arg(QDir::toNativeSeparators(planilha)) << Qt::endl;
        return Recusado;
    }
    const auto importacao = PlanilhaTela::Importa(t.tela, f.readAll());
    if (!importacao.ok) {
        erro << importacao.mensagem << Qt::endl;
        return Recusado;
    }
    t.tela.DefineTextoCampo("Msk_VldProp", o.valores.value("--validade"));
    const qsizetype antes = t.pessoa.Mensagens().size();
    t.tela.Salvar();
    for (qsizetype i = antes; i < t.pessoa.Mensagens().size(); ++i) {
        if (t.pessoa.Mensagens()[i].startsWith(TextosProposta::Gerado)) {
            for (const QString& p : t.pessoa.Paginas()) saida << QDir::toNativeSeparators(p) << Qt::endl;
            return Sucesso;
        }
    }
    return Recusado;
}

} // namespace

QString TextoUso()
{
    return QStringLiteral(
        "Uso:\n"
        "  mero-lct info ARQUIVO.LCT [--json]\n"
        "      mostra o que o arquivo de cotação, de proposta ou de cadastro contém\n"
        "  mero-lct planilha COTACAO.LCT [-o PLANILHA.csv]\n"
        "      grava a planilha de preços da cotação (padrão: ao lado dela, com extensão .csv)\n"
        "  mero-lct proposta COTACAO.LCT --planilha PLANILHA.csv (--cnpj DOC | --cpf DOC)\n"
        "           --nome \"RAZÃO SOCIAL\" --validade DD/MM/AAAA [--pasta PASTA]\n"
        "      preenche a cotação com a planilha e gera o arquivo da proposta e a proposta em HTML\n"
        "      na pasta (padrão: a pasta atual)\n"
        "Saída: 0 feito; 1 dados recusados (a mensagem vai para a saída de erros); 2 uso incorreto.\n");
}

int Executa(const QStringList& argumentos, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma)
{
    if (argumentos.isEmpty()) return Uso(erro, QString());
    const QString comando = argumentos[0];
    const QStringList resto = argumentos.mid(1);
    if (comando == QLatin1String("info")) return Info(resto, saida, erro, pastaPrograma);
    if (comando == QLatin1String("planilha")) return Planilha(resto, saida, erro, pastaPrograma);
    if (comando == QLatin1String("proposta")) return Proposta(resto, saida, erro, pastaPrograma);
    if (comando == QLatin1String("--help") || comando == QLatin1String("-h") || comando == QLatin1String("ajuda")) {
        saida << TextoUso();
        return Sucesso;
    }
    return Uso(erro, QStringLiteral("Comando desconhecido: %1").arg(comando));
}

} // namespace MeroLct
