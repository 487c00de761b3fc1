#include "core/app/MeroLct.h"

#include "core/app/ArgumentosLct.h"
#include "core/app/CadastroLct.h"
#include "core/app/InfoCadastro.h"
#include "core/app/InfoJsonCotacao.h"
#include "core/app/InteracaoTerminal.h"
#include "core/app/LinhaComando.h"
#include "core/app/PrecosLct.h"
#include "core/app/ConfirmacaoIdentificacao.h"
#include "core/app/TextoTerminal.h"
#include "core/common/Avisos.h"
#include "core/common/CodigoPagina.h"
#include "core/common/IdentificacaoFornecedor.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"
#include "core/common/PastasTrabalho.h"
#include "core/document/DocumentoImpressao.h"
#include "core/document/GeradorPdf.h"
#include "core/document/GravacaoPdf.h"
#include "core/document/GravacaoDocumento.h"
#include "core/exchange/CampoItem.h"
#include "core/exchange/ChaveItem.h"
#include "core/exchange/DeteccaoLayout.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"
#include "core/exchange/PlanilhaConferencia.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/exchange/PlanilhaTextos.h"
#include "core/proposal/CamposDadosPessoais.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/PlanilhaTela.h"
#include "core/proposal/OperacoesProposta.h"
#include "core/proposal/TextosProposta.h"
#include "core/document/TextosImpressao.h"
#include "core/registration/ArquivoCadastro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QHash>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <utility>

namespace MeroLct {

namespace {

const QString kArquivoIlegivel = QStringLiteral("Não foi possível abrir o arquivo: %1");
const QString kTipoDesconhecido = QStringLiteral(
    "O arquivo %1 não é um arquivo de cotação, de proposta nem de cadastro do fornecedor.");
const QString kSemItens = QStringLiteral("O arquivo %1 não tem nenhum item.");
const QString kDadosGrandes = QStringLiteral("O arquivo %1 passa de %2 KB; os dados pessoais cabem em bem menos.");
const QString kDadosControle = QStringLiteral(
    "O campo %1 de %2 tem quebra de linha, tabulação ou outro caractere de controle.");
const QString kDadosForaDoCodigo = QStringLiteral(
    "O campo %1 de %2 tem o caractere \"%3\", que a proposta não pode guardar.");

using ArgumentosLct::Uso;

bool Legivel(const QString& caminho, QTextStream& erro)
{
    QFile f(caminho);
    if (QFileInfo(caminho).isFile() && f.open(QIODevice::ReadOnly)) return true;
    erro << kArquivoIlegivel.arg(QDir::toNativeSeparators(caminho)) << Qt::endl;
    return false;
}

// The terminal of a command that only reads, which prints the errors alone, yet still says
// why a file was refused: the screen tells an incompatible version with the information icon.
class TerminalDaLeitura final : public Interacao {
public:
    TerminalDaLeitura(QTextStream& erro, bool soErros) : m_terminal(erro, soErros), m_tudo(erro), m_soErros(soErros) {}

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override
    {
        m_terminal.Mensagem(texto, titulo, icone);
        m_calada = m_soErros && icone != Icone::Erro;
        m_texto = texto;
        m_titulo = titulo;
    }
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override
    {
        m_calada = false;
        return m_terminal.Pergunta(texto, titulo, botoes, icone);
    }
    QString EscolheArquivoAbrir(const PedidoArquivo& p) override { return m_terminal.EscolheArquivoAbrir(p); }
    QString EscolheArquivoSalvar(const PedidoArquivo& p) override { return m_terminal.EscolheArquivoSalvar(p); }
    bool AbreNavegador(const QString& caminho) override { return m_terminal.AbreNavegador(caminho); }

    // The last message, when it was not printed.
    void DizAUltima()
    {
        if (m_calada) m_tudo.Mensagem(m_texto, m_titulo, Icone::Informacao);
        m_calada = false;
    }

private:
    InteracaoTerminal m_terminal, m_tudo;
    bool m_soErros;
    bool m_calada = false;
    QString m_texto, m_titulo;
};

// A proposal and its operations, with nobody identified unless told: enough to read a
// quotation.
struct PropostaSemTela {
    IdentificacaoFornecedor identificacao;
    TerminalDaLeitura pessoa;
    PropostaCotacao proposta;
    OperacoesProposta operacoes;

    // `abre`: the identified supplier answers, and the working folders beside the program
    // are created, as the screen's Load does. Describing a file writes nothing, so `info`
    // goes without it.
    PropostaSemTela(QTextStream& erro, const QString& pastaPrograma, const IdentificacaoFornecedor& id = {},
                    bool soErros = false, bool abre = true)
        : identificacao(id), pessoa(erro, soErros), proposta(identificacao, pastaPrograma), operacoes(proposta, pessoa)
    {
        if (!abre) return;
        proposta.PoeFornecedorIdentificado();
        const QString pastaArquivos = PastasTrabalho::CriaPatasProposta(pastaPrograma);
        proposta.pastaPadrao = pastaArquivos;
        proposta.pastaDestino = pastaArquivos;
    }

    // The loading's own outcome: refused or failed with its message on standard error, or
    // read without any item (Nada), which the caller words for its command.
    ResultadoComando Carrega(const QString& caminho)
    {
        operacoes.pessoa.Esquece();
        const ResultadoComando r = operacoes.carga.CarregaDe(caminho);
        if (r.desfecho == ResultadoComando::Desfecho::Recusado) pessoa.DizAUltima();
        return r;
    }
};

// Every line goes into the stream's buffer ("\n", never a flush per line): the caller
// flushes once, so 10,000 items cost a handful of writes, not one each.
int Info(const ArgumentosLct::Lidos& o, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma)
{
    const QString caminho = o.posicionais[0];
    if (!Legivel(caminho, erro)) return Recusado;
    if (const QString recusa = CargaProposta::RecusaTamanho(caminho, QFileInfo(caminho).size()); !recusa.isEmpty()) {
        // A registration file is spoken of as one, not as a quotation.
        erro << (ComecaComChaveDeCadastro(caminho) ? InfoCadastro::RecusaTamanho(caminho, QFileInfo(caminho).size())
                                                   : recusa)
             << Qt::endl;
        return Recusado;
    }
    // A supplier registration file is described as the registration screen rebuilds it.
    if (EhArquivoCadastro(caminho)) return InfoCadastro::Mostra(caminho, o.chaves.contains("--json"), saida, erro);
    const bool emJson = o.chaves.contains(QStringLiteral("--json"));
    const qint64 tamanhoArquivo = QFileInfo(caminho).size();

    // Any other file is read exactly as the proposal screen reads it, through its checks,
    // its layout detection and its loader: what the screen refuses is refused here with
    // the screen's own message.
    PropostaSemTela t(erro, pastaPrograma, {}, true, false);
    if (const ResultadoComando carga = t.Carrega(caminho); !carga.Ok()) {
        if (carga.desfecho == ResultadoComando::Desfecho::Nada) erro << kTipoDesconhecido.arg(QDir::toNativeSeparators(caminho)) << Qt::endl;
        return Recusado;
    }
    const int tamRegistro = t.proposta.tamRegistro;
    const qint64 registros = LeitorArquivoItens::ContaRegistros(tamanhoArquivo, tamRegistro);

    // The public body's name and, in a proposal file, who answered: from the first record.
    QString nomeCliente, tipoPessoa, documentoFornecedor;
    {
        LeitorArquivoItens leitor;
        RegistroItem r(LayoutPara(tamRegistro == TamRegistroAntigo));
        if (leitor.Abre(caminho, r.Layout()) && leitor.Le(1, r)) {
            nomeCliente = r.Texto(CampoItem::NomeCliente);
            const QString bruta = CodigoPagina::Decodifica(r.Bytes(CampoItem::Chave));
            const QChar tipo = ChaveItem::TipoPessoa(bruta);
            if (tipo == u'1' || tipo == u'0') {
                tipoPessoa = tipo == u'1' ? QStringLiteral("juridica") : QStringLiteral("fisica");
                documentoFornecedor =
                    tipo == u'1' ? ChaveItem::FormataCnpjFornecedor(bruta) : ChaveItem::FormataCpfFornecedor(bruta);
            }
        }
    }

    TabelaTexto& lista = t.proposta.lotes;
    TabelaTexto& copia = t.proposta.copia;
    TabelaTexto& itens = copia.LinhasItens() > 0 ? copia : t.proposta.itens;
    QHash<qint64, int> itensDoLote;
    for (int k = 1; k < copia.Linhas(); ++k) ++itensDoLote[NumeroTexto::LeInteiroInicial(copia.Texto(k, ColCopia::Lote))];
    const auto quantosNoLote = [&](int linha) {
        return itensDoLote.value(NumeroTexto::LeInteiroInicial(lista.Texto(linha, ColLotes::Numero)));
    };

    if (emJson) {
        InfoJsonCotacao::Descricao d;
        d.tamanhoRegistro = tamRegistro;
        d.registros = registros;
        d.cnpjCliente = t.proposta.cnpjCliente;
        d.processo = t.proposta.processo;
        d.cliente = t.proposta.nomeCliente;
        d.nomeCliente = nomeCliente;
        d.tipoPessoa = tipoPessoa;
        d.documentoFornecedor = documentoFornecedor;
        d.lotes.reserve(size_t(lista.LinhasItens()));
        for (int l = 1; l < lista.Linhas(); ++l)
            d.lotes.push_back({lista.Texto(l, ColLotes::Numero), lista.Texto(l, ColLotes::Valor), quantosNoLote(l)});
        d.itens = &itens;
        const QByteArray json = InfoJsonCotacao::Escreve(d);
        // Already UTF-8: to a file or a pipe the bytes go as they are, not through the
        // stream's text and back.
        if (saida.device() && saida.encoding() == QStringConverter::Utf8) {
            saida.flush();
            saida.device()->write(json);
        } else {
            saida << QString::fromUtf8(json);
        }
        return Sucesso;
    }

    // What the file holds reaches the terminal with its control characters escaped.
    const auto valor = [](const QString& texto) { return TextoTerminal::Escapado(texto); };
    saida << "Tipo: cotação ou proposta\n"
          << "Tamanho do registro: " << tamRegistro << "\n"
          << "Registros: " << registros << "\n"
          << "CNPJ do cliente: " << valor(t.proposta.cnpjCliente) << "\n"
          << "Processo/Ano: " << valor(t.proposta.processo) << "\n"
          << "Cliente: " << valor(nomeCliente) << "\n";
    if (!tipoPessoa.isEmpty())
        saida << "Fornecedor: " << (tipoPessoa == u"juridica" ? "CNPJ " : "CPF ") << valor(documentoFornecedor) << "\n";
    // The rows are the working copy's whenever it holds any, even when a damaged record
    // emptied the lot list: their columns decide how an item line reads.
    const bool comLotes = &itens == &copia;
    if (lista.LinhasItens() == 0) {
        saida << "Lotes: nenhum (item a item)\n";
    } else {
        saida << "Lotes: " << lista.LinhasItens() << "\n";
        for (int l = 1; l < lista.Linhas(); ++l)
            saida << "  Lote " << valor(lista.Texto(l, ColLotes::Numero)) << ": " << quantosNoLote(l)
                  << " item(ns), valor " << valor(lista.Texto(l, ColLotes::Valor)) << "\n";
    }
    saida << "Itens: " << itens.LinhasItens() << "\n";
    // One line made in a reused text and handed over whole: far cheaper than a dozen small
    // pieces through the stream for each of 10,000 items.
    static const QString separador = QStringLiteral(" | ");
    QString linha;
    linha.reserve(256);
    for (int l = 1; l < itens.Linhas(); ++l) {
        const auto cel = [&](int k) -> const QString& { return itens.Texto(l, k); };
        linha.resize(0);
        const auto poe = [&](QStringView texto) { TextoTerminal::AcrescentaEscapado(linha, texto); };
        if (comLotes) {
            linha.append(u"  lote ");
            poe(cel(ColCopia::Lote));
            for (int k : {int(ColCopia::Codigo), int(ColCopia::Unidade), int(ColCopia::Quantidade), int(ColCopia::Valor),
                          int(ColCopia::Marca), int(ColCopia::Total)}) {
                linha.append(separador);
                poe(cel(k));
            }
            linha.append(separador);
            poe(QStringView(cel(ColCopia::Descricao)).left(60));
        } else {
            linha.append(u"  ");
            poe(cel(ColItens::Sequencia));
            for (int k : {int(ColItens::Codigo), int(ColItens::Unidade), int(ColItens::Quantidade), int(ColItens::Valor),
                          int(ColItens::Marca), int(ColItens::Total)}) {
                linha.append(separador);
                poe(cel(k));
            }
            linha.append(separador);
            poe(QStringView(cel(ColItens::Descricao)).left(60));
        }
        linha.append(u'\n');
        saida << linha;
    }
    return Sucesso;
}

int Planilha(const ArgumentosLct::Lidos& o, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma)
{
    const QString cotacao = o.posicionais[0];
    if (!Legivel(cotacao, erro)) return Recusado;
    const QFileInfo info(cotacao);
    const QString destino = o.valores.value(QStringLiteral("-o"),
                                            info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv")));
    PropostaSemTela t(erro, pastaPrograma, {}, true);
    if (const ResultadoComando carga = t.Carrega(cotacao); !carga.Ok()) {
        if (carga.desfecho == ResultadoComando::Desfecho::Nada) erro << kSemItens.arg(QDir::toNativeSeparators(cotacao)) << Qt::endl;
        return Recusado;
    }
    const QFileInfo alvo(destino);
    if (PlanilhaTextos::NomeOds(destino)) {
        erro << PlanilhaTextos::OdsNaoGravada.arg(QDir::toNativeSeparators(destino)) << Qt::endl;
        return Recusado;
    }
    const auto bytes = PlanilhaTela::Exporta(t.proposta, destino);
    if (QString motivo; !bytes || !GravacaoDocumento::Grava(alvo.absolutePath(), alvo.fileName(), *bytes, &motivo)) {
        erro << TextosProposta::PlanilhaNaoGravada.arg(QDir::toNativeSeparators(destino));
        if (!motivo.isEmpty()) erro << "\n\n" << motivo;
        erro << Qt::endl;
        return Recusado;
    }
    saida << TextosProposta::PlanilhaGravada.arg(QDir::toNativeSeparators(alvo.absoluteFilePath())) << Qt::endl;
    return Sucesso;
}

constexpr qint64 TamanhoMaximoDados = 1024 * 1024;

// DADOS.json: one text per box of the personal-data panel, keyed by the box's control name;
// masked boxes take their digits (or the text as the box shows it). Returns an empty text
// when every box was filled, else what is wrong with the file.
QString AplicaDados(const QString& caminho, PropostaCotacao& proposta)
{
    const QString nome = QDir::toNativeSeparators(caminho);
    QFile f(caminho);
    if (QFileInfo(caminho).isFile() && f.size() > TamanhoMaximoDados) return kDadosGrandes.arg(nome).arg(TamanhoMaximoDados / 1024);
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly)) return kArquivoIlegivel.arg(nome);
    QJsonParseError falha;
    const QJsonDocument json = QJsonDocument::fromJson(f.readAll(), &falha);
    if (falha.error != QJsonParseError::NoError || !json.isObject())
        return QStringLiteral("O arquivo %1 não é um objeto JSON com os dados pessoais.").arg(nome);
    const QJsonObject dados = json.object();
    QList<QPair<QString DadosPessoaisProposta::*, QString>> textos;
    for (auto i = dados.begin(); i != dados.end(); ++i) {
        const auto campo = std::find_if(std::begin(CamposDadosPessoais), std::end(CamposDadosPessoais),
                                        [&](const CampoDadosPessoais& c) { return i.key() == ControlesProposta::Nome(c.controle); });
        if (campo == std::end(CamposDadosPessoais))
            return QStringLiteral("O campo %1 de %2 não é um campo dos dados pessoais.").arg(CitaTexto(i.key()), nome);
        if (!i.value().isString())
            return QStringLiteral("O campo %1 de %2 deve ser um texto.").arg(i.key(), nome);
        QString texto = i.value().toString();
        // The page and the file hold Windows-1252 text on one line: what they cannot hold is
        // refused here, as the spreadsheet refuses it in a brand, not turned into "?".
        if (std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
            return kDadosControle.arg(i.key(), nome);
        if (QString fora = CodigoPagina::CaractereForaDoCodigo(texto); !fora.isEmpty()) {
            // A lone surrogate prints as nothing a terminal shows: it is named by its code.
            if (fora.size() == 1 && fora[0].isSurrogate())
                fora = QStringLiteral("U+%1").arg(fora[0].unicode(), 4, 16, QChar(u'0')).toUpper();
            return kDadosForaDoCodigo.arg(i.key(), nome, fora);
        }
        if (campo->limite > 0 && texto.size() > campo->limite)
            return QStringLiteral("O campo %1 de %2 passa de %3 caracteres.").arg(i.key(), nome).arg(campo->limite);
        // A telephone box takes the fixed-line or the mobile form, as its digits call for.
        if (campo->limite == 0)
            texto = campo->mascara == Mascaras::MascaraTelefone ? Mascaras::TelefoneExibido(texto)
                                                                : Mascaras::TextoExibido(campo->mascara, texto);
        textos.append({campo->campo, texto});
    }
    for (const auto& [campo, texto] : textos) proposta.dados.*campo = texto;
    return QString();
}

struct OpcaoPdf {
    bool pedido = false;
    QString arquivo; // "" for the default name beside the pages
};

// The spreadsheet of --planilha applied as the screen's import applies it; false, with the
// refusal on `erro`, when it was not.
bool AplicaPlanilha(const QString& planilha, PropostaSemTela& t, QTextStream& erro)
{
    QFile f(planilha);
    if (f.size() > TamanhoMaximoPlanilha) {
        erro << TextosProposta::PlanilhaIlegivel.arg(QDir::toNativeSeparators(planilha)) << "\n\n"
             << PlanilhaTextos::GrandeDemais.arg(TamanhoMaximoPlanilha / (1024 * 1024)) << Qt::endl;
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        erro << TextosProposta::PlanilhaIlegivel.arg(QDir::toNativeSeparators(planilha)) << Qt::endl;
        return false;
    }
    const auto importacao = PlanilhaTela::Importa(t.proposta, t.operacoes.pessoa, t.operacoes.lotes, f.readAll());
    if (!importacao.ok) {
        erro << importacao.mensagem << Qt::endl;
        return false;
    }
    // Not a refusal: the supplier is told which brands to check, as the window tells it.
    if (const QString aviso = PlanilhaTela::AvisoMarcasNumericas(importacao.marcasNumericas); !aviso.isEmpty())
        erro << aviso << Qt::endl;
    return true;
}

int Proposta(const ArgumentosLct::Lidos& o, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma,
             GeradorPdf* gerador)
{
    const OpcaoPdf pdf{o.chaves.contains(QStringLiteral("--pdf")), o.valores.value(QStringLiteral("--pdf"))};
    if (pdf.pedido && !gerador) {
        erro << QStringLiteral("Esta instalação não gera PDF.") << Qt::endl;
        return Recusado;
    }
    const bool cnpj = o.valores.contains("--cnpj");

    const QString cotacao = o.posicionais[0];
    const QString planilha = o.valores.value("--planilha");
    const bool comPlanilha = o.valores.contains("--planilha");
    const QString pasta = QDir(o.valores.value("--pasta", QDir::currentPath())).absolutePath();
    if (!Legivel(cotacao, erro) || (comPlanilha && !Legivel(planilha, erro))) return Recusado;
    const QStringList precosDe = o.listas.value(QStringLiteral("--precos-de"));
    const PrecosLct::Pedido precos = PrecosLct::MontaPedido(precosDe);
    if (!precos.Ok()) {
        if (precos.uso) return Uso(erro, precos.falha);
        erro << precos.falha << Qt::endl;
        return Recusado;
    }
    if (!QFileInfo(pasta).isDir()) {
        erro << QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(pasta)) << Qt::endl;
        return Recusado;
    }

    // The identification form's checks, as the window makes them (the name in capitals, as
    // it keeps it).
    IdentificacaoFornecedor id;
    const QString documento = cnpj ? Mascaras::TextoExibido(Mascaras::MascaraCnpj, o.valores.value("--cnpj"))
                                   : Mascaras::TextoExibido(Mascaras::MascaraCpf, o.valores.value("--cpf"));
    if (const auto recusa = ConfirmaIdentificacao(o.valores.value("--nome").toUpper(), cnpj, documento, id)) {
        InteracaoTerminal pessoa(erro);
        Mostra(pessoa, recusa->aviso);
        return Recusado;
    }

    PropostaSemTela t(erro, pastaPrograma, id);
    t.proposta.pastaDestino = pasta;
    t.proposta.pastaDocumentos = pasta;
    if (const ResultadoComando carga = t.Carrega(cotacao); !carga.Ok()) {
        if (carga.desfecho == ResultadoComando::Desfecho::Nada) erro << kSemItens.arg(QDir::toNativeSeparators(cotacao)) << Qt::endl;
        return Recusado;
    }
    // The earlier prices first: the spreadsheet's values then win over them.
    if (!precosDe.isEmpty()
        && !PrecosLct::Aplica(precos.fontes, t.proposta, t.operacoes.pessoa, t.operacoes.lotes, saida, erro))
        return Recusado;
    if (comPlanilha && !AplicaPlanilha(planilha, t, erro)) return Recusado;
    if (o.valores.contains("--dados")) {
        const QString falha = AplicaDados(o.valores.value("--dados"), t.proposta);
        if (!falha.isEmpty()) {
            erro << falha << Qt::endl;
            return Recusado;
        }
    }
    t.proposta.validade = o.valores.value("--validade");
    // Done only when the proposal file and every page were written; whatever failed has
    // already said so on standard error, in the screen's words.
    t.operacoes.pessoa.Esquece();
    const ResultadoComando gravacao = t.operacoes.geracao.Salva();
    if (!gravacao.Ok()) return Recusado;
    for (const QString& p : t.proposta.ultimaGeracao.paginas) saida << QDir::toNativeSeparators(p) << '\n';
    if (!pdf.pedido) return Sucesso;

    // The PDF of the proposal just written, beside its pages unless a file was named: the
    // paper made from the same grids, never the pages read back.
    const auto& proposta = t.proposta.ultimaProposta;
    QString falha = TextosImpressao::FalhaPreparo;
    const auto bytes = proposta && proposta->papel ? gerador->Pdf(*proposta->papel, falha) : std::nullopt;
    if (!bytes) {
        erro << falha << Qt::endl;
        return Recusado;
    }
    const QString destino = QFileInfo(pdf.arquivo.isEmpty() ? QDir(pasta).filePath(proposta->nomePdf) : pdf.arquivo)
                                .absoluteFilePath();
    if (!GravaPdfProposta(*bytes, destino, falha)) {
        erro << falha << Qt::endl;
        return Recusado;
    }
    saida << QDir::toNativeSeparators(destino) << '\n';
    return Sucesso;
}

// What each command takes. The faults they name are the commands' own words.
using ArgumentosLct::Comando;

const Comando& ComandoInfo()
{
    static const Comando c = [] {
        Comando c;
        c.nomes = {"info"};
        c.opcoes = {ArgumentosLct::Marca("--json", true)};
        c.posicionais = 1;
        c.faltaPosicional = QStringLiteral("info espera um arquivo.");
        return c;
    }();
    return c;
}

const Comando& ComandoPlanilha()
{
    static const Comando c = [] {
        Comando c;
        c.nomes = {"planilha"};
        c.opcoes = {ArgumentosLct::ComValor("-o")};
        c.posicionais = 1;
        c.faltaPosicional = QStringLiteral("planilha espera um arquivo de cotação.");
        return c;
    }();
    return c;
}

// --pdf takes the next argument as its file only when that names a PDF, so the option may
// stand anywhere, also right before the quotation.
bool NomeDePdf(const QString& argumento)
{
    return !argumento.startsWith(u'-') && argumento.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

const Comando& ComandoProposta()
{
    static const Comando c = [] {
        using ArgumentosLct::ComValor;
        Comando c;
        c.nomes = {"proposta"};
        c.opcoes = {ComValor("--planilha", true), ComValor("--cnpj"),     ComValor("--cpf"),
                    ComValor("--nome", true),     ComValor("--validade", true), ComValor("--pasta"),
                    ComValor("--dados"),          ArgumentosLct::ValorOpcional("--pdf", NomeDePdf),
                    ArgumentosLct::ComValores("--precos-de")};
        // With earlier prices to fill it, a quotation needs no spreadsheet.
        c.opcoes.front().dispensadaPor = QStringLiteral("--precos-de");
        c.posicionais = 1;
        c.faltaPosicional = QStringLiteral("proposta espera um arquivo de cotação.");
        c.umDe = {"--cnpj", "--cpf"};
        c.faltaUmDe = QStringLiteral("Informe o documento do fornecedor com --cnpj ou com --cpf.");
        return c;
    }();
    return c;
}

const Comando& ComandoCadastro()
{
    static const Comando c = [] {
        Comando c;
        c.nomes = {"cadastro"};
        c.opcoes = {ArgumentosLct::ComValor("--pasta")};
        c.posicionais = 1;
        c.faltaPosicional = QStringLiteral("cadastro espera um arquivo JSON.");
        return c;
    }();
    return c;
}

// Help and version answer whatever follows them.
const Comando& ComandoAjuda()
{
    static const Comando c = [] {
        Comando c;
        c.nomes = {"--help", "-h", "ajuda"};
        c.ignoraResto = true;
        return c;
    }();
    return c;
}

const Comando& ComandoVersao()
{
    static const Comando c = [] {
        Comando c;
        c.nomes = {"--version", "-v"};
        c.ignoraResto = true;
        return c;
    }();
    return c;
}

} // namespace

QString TextoUso() { return ArgumentosLct::TextoUso(); }

bool PedePdf(const QStringList& argumentos)
{
    // The option is found wherever it stands (ArgumentosLct::Tipo::ValorOpcional): its mere
    // presence after the command is what the reader will see.
    return !argumentos.isEmpty() && ComandoProposta().nomes.contains(argumentos[0])
           && argumentos.mid(1).contains(QStringLiteral("--pdf"));
}

int Executa(const QStringList& argumentos, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma,
            GeradorPdf* pdf)
{
    if (argumentos.isEmpty()) return Uso(erro, QString());
    using Corpo = std::function<int(const ArgumentosLct::Lidos&)>;
    const std::pair<const ArgumentosLct::Comando&, Corpo> comandos[] = {
        {ComandoInfo(), [&](const auto& o) { return Info(o, saida, erro, pastaPrograma); }},
        {ComandoPlanilha(), [&](const auto& o) { return Planilha(o, saida, erro, pastaPrograma); }},
        {ComandoProposta(), [&](const auto& o) { return Proposta(o, saida, erro, pastaPrograma, pdf); }},
        {ComandoCadastro(), [&](const auto& o) { return CadastroLct::Executa(o, saida, erro); }},
        {ComandoAjuda(),
         [&](const auto&) {
             saida << TextoUso();
             return Sucesso;
         }},
        {ComandoVersao(),
         [&](const auto&) {
             saida << LinhaComando::TextoVersao() << Qt::endl;
             return Sucesso;
         }},
    };
    for (const auto& [comando, corpo] : comandos) {
        if (!comando.nomes.contains(argumentos[0])) continue;
        const ArgumentosLct::Lidos lidos = ArgumentosLct::Le(comando, argumentos.mid(1));
        if (!lidos.Ok()) return Uso(erro, lidos.erro);
        return corpo(lidos);
    }
    return Uso(erro, QStringLiteral("Comando desconhecido: %1").arg(argumentos[0]));
}

} // namespace MeroLct
