#include "core/proposal/TelaProposta.h"

#include "core/proposal/ColunasProposta.h"
#include "core/proposal/ControlesProposta.h"
#include "core/proposal/TeclasGrade.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TotaisGrade.h"
#include "core/common/Avisos.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"
#include "core/common/PastasTrabalho.h"
#include "core/proposal/InteracaoObservada.h"

#include <QRegularExpression>

using namespace TextosProposta;

namespace {

namespace C = ControlesProposta;

const QString kCnpjVazio = Mascaras::VazioCnpj.toString();
const QString kCpfVazio = Mascaras::VazioCpf.toString();
const QString kDataVazia = Mascaras::VazioData.toString();
const QString kFoneVazio = Mascaras::VazioTelefone.toString();

constexpr int kEsc = 27;
constexpr int kDelete = 46;

// The personal-data panel, with the empty text of each field.
const QList<QPair<ControleProposta, QString>>& CamposDados()
{
    static const QList<QPair<ControleProposta, QString>> campos = {
        {C::Txt_IncEstadual, ""},    {C::Txt_Endereco, ""},    {C::Txt_CidFrn, ""},   {C::Txt_Estado, ""},
        {C::Msk_TelFrn, kFoneVazio}, {C::Msk_FaxFrn, kFoneVazio}, {C::Txt_Email, ""}, {C::Txt_Banco, ""},
        {C::Txt_Agencia, ""},        {C::Txt_Conta, ""},       {C::Txt_NomRep, ""},   {C::Txt_RgRep, ""},
        {C::Txt_OrgaoExp, ""},       {C::Txt_EstadoCivil, ""}, {C::Txt_Nacionalidade, ""},
        {C::Msk_CpfRep, kCpfVazio},  {C::Txt_EmailRep, ""},
    };
    return campos;
}

} // namespace

class TelaProposta::Evento {
public:
    explicit Evento(TelaProposta& tela) : m_tela(tela)
    {
        if (m_tela.m_profundidade++ == 0) m_tela.m_foco.reset();
    }
    ~Evento()
    {
        if (--m_tela.m_profundidade == 0) emit m_tela.mudou();
    }

private:
    TelaProposta& m_tela;
};

TelaProposta::TelaProposta(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                           QObject* parent)
    : QObject(parent),
      m_identificacao(identificacao),
      m_observada(interacao),
      m_interacao(m_observada),
      m_pastaPrograma(std::move(pastaPrograma)),
      m_pastaDocumentos(m_pastaPrograma),
      m_hoje([] { return QDate::currentDate(); }),
      m_itens(ColItens::Quantas),
      m_lotes(ColLotes::Quantas),
      m_copia(ColCopia::Quantas)
{
    MostraVista(VistaProposta::GradeItens);
    // The regions as the screen opens.
    for (ControleProposta f : {C::Frame4, C::Frame1, C::Frame11, C::Frame7, C::Frame_Diretorio, C::Frame3, C::Frame_Nome,
                          C::Frame2, C::Frame5})
        m_ctl[f].visivel = true;
    for (ControleProposta f : {C::Frame9, C::Frame10, C::Label31, C::Label28, C::Label29})
        m_ctl[f].visivel = false;
    m_ctl[C::Frame3].habilitado = false;
    m_ctl[C::Frame_Nome].habilitado = false;
    for (ControleProposta c : C::DaCotacao) m_ctl[c].habilitado = false;

    m_ctl.DefineTexto(C::Msk_CnpjCliente, kCnpjVazio);
    m_ctl.DefineTexto(C::Txt_PrsLct, QString());
    m_ctl.DefineTexto(C::Msk_DatMovimento, kDataVazia);
    m_ctl.DefineTexto(C::Msk_VldProp, kDataVazia);
    m_ctl.DefineTexto(C::Txt_Nome, QString());
    m_ctl.DefineTexto(C::Msk_CnpjFrn, kCnpjVazio);
    m_ctl.DefineTexto(C::Msk_CpfFrn, kCpfVazio);
    m_ctl.DefineMarcado(C::Opt_Cnpj, true);
    m_ctl.DefineMarcado(C::Opt_Cpf, false);
    m_ctl.DefineTexto(C::Label3, RotuloTotalProposta);
    m_ctl.DefineTexto(C::Label32, RotuloTotalProposta);
    m_ctl.DefineTexto(C::Label_Total, QString());
    m_ctl.DefineTexto(C::Label_Total_Gasparzinho, QString());
    m_ctl.DefineTexto(C::Label28, RotuloLote);
    m_ctl.DefineTexto(C::Label31, Ocupado);
    m_ctl.DefineTexto(C::Label29, QString());
    m_ctl.DefineTexto(C::Label6, TituloDescricao);
    m_ctl.DefineTexto(C::TextDescricao, QString());
    for (const auto& [nome, vazio] : CamposDados()) m_ctl.DefineTexto(nome, vazio);

    m_lotes.DefineColuna(ColLotes::Numero, ColNumLote, 1000, Alinhamento::Esquerda);
    m_lotes.DefineColuna(ColLotes::Valor, ColValorLote, 1500, Alinhamento::Esquerda);
    FormataGrid();
    // Every change of current cell makes the next key replace the cell: the person's moves
    // and the screen's own (the header row left for the first item, the zero value shown).
    connect(&m_itens, &TabelaTexto::celulaAtualMudou, this, [this] { m_celulaNova = true; });
}

TelaProposta::~TelaProposta() = default;

TelaProposta::Dimensoes TelaProposta::CalculaDimensoes(int larguraPrincipal, int alturaPrincipal)
{
    constexpr int W0 = 18885, H0 = 7890;
    Dimensoes d{W0, H0, 11100, 5175, 11100 - 250, 5175 - 300};
    if (larguraPrincipal > W0) {
        d.larguraTela = larguraPrincipal - 400;
        d.larguraFrame6 = d.larguraTela - 300;
        d.larguraGrade = d.larguraFrame6 - 250;
    }
    if (alturaPrincipal > H0) {
        d.alturaTela = alturaPrincipal - 1300;
        d.alturaFrame6 += d.alturaTela - H0;
        d.alturaGrade = d.alturaFrame6 - 300;
    }
    return d;
}

void TelaProposta::Mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    m_interacao.Mensagem(texto, titulo, icone);
}

void TelaProposta::ComecaComando() { m_observada.Esquece(); }

ResultadoComando TelaProposta::Resultado(ResultadoComando::Desfecho desfecho) const
{
    ResultadoComando r;
    r.desfecho = desfecho;
    r.mensagem = m_observada.UltimaMensagem();
    return r;
}

ResultadoComando TelaProposta::ResultadoGeracaoArquivo() const
{
    using D = ResultadoComando::Desfecho;
    const ResultadoGeracao& g = m_ultimaGeracao;
    ResultadoComando r = Resultado(g.falhouPagina || g.falhouArquivo ? D::Falhou
                                   : g.arquivoProposta.isEmpty()     ? D::Recusado
                                                                     : D::Feito);
    r.arquivos = g.paginas;
    if (!g.arquivoProposta.isEmpty()) r.arquivos.append(g.arquivoProposta);
    return r;
}

void TelaProposta::Pede(ControleProposta controle) { m_foco = controle; }

void TelaProposta::MostraOcupado(bool mostrar)
{
    m_ctl.DefineVisivel(C::Frame10, mostrar);
    m_ctl.DefineVisivel(C::Label31, mostrar);
    emit ocupado(mostrar);
}

// --- opening, fields, panels ---

void TelaProposta::FormataGrid()
{
    struct Col {
        const QString& cabecalho;
        int largura;
        Alinhamento alinhamento;
    };
    const QString vazio;
    const Col itens[] = {
        {vazio, 0, Alinhamento::Esquerda},         {ColSequencia, 1200, Alinhamento::Centro},
        {ColCodigo, 1200, Alinhamento::Centro},     {ColUnidade, 1200, Alinhamento::Centro},
        {ColDescricao, 5000, Alinhamento::Esquerda}, {ColQuantidade, 1800, Alinhamento::Direita},
        {ColValor, 2400, Alinhamento::Direita},     {ColMarca, 4200, Alinhamento::Esquerda},
        {ColTotal, 2100, Alinhamento::Centro},      {ColLote, 1200, Alinhamento::Esquerda},
        {ColSeq, 0, Alinhamento::Esquerda},
    };
    const Col copia[] = {
        {vazio, 0, Alinhamento::Esquerda},          {ColCodigo, 1200, Alinhamento::Centro},
        {ColUnidade, 1200, Alinhamento::Centro},     {ColDescricao, 5000, Alinhamento::Esquerda},
        {ColQuantidade, 1800, Alinhamento::Direita}, {ColValor, 2400, Alinhamento::Direita},
        {ColMarca, 4200, Alinhamento::Esquerda},     {ColTotal, 2100, Alinhamento::Centro},
        {ColLote, 1200, Alinhamento::Esquerda},      {ColSeq, 1200, Alinhamento::Esquerda},
    };
    m_itens.ComecaAlteracao();
    m_itens.LimpaItens();
    for (int c = 0; c < ColItens::Quantas; ++c)
        m_itens.DefineColuna(c, itens[c].cabecalho, itens[c].largura, itens[c].alinhamento);
    m_itens.TerminaAlteracao();
    m_copia.ComecaAlteracao();
    m_copia.LimpaItens();
    for (int c = 0; c < ColCopia::Quantas; ++c)
        m_copia.DefineColuna(c, copia[c].cabecalho, copia[c].largura, copia[c].alinhamento);
    m_copia.TerminaAlteracao();
}

void TelaProposta::Carrega()
{
    Evento e(*this);
    m_descricaoAberta = false;
    MostraPaineis();
    m_ctl.DefineTexto(C::TextDescricao, QString());
    m_lotes.LimpaItens();
    m_lotes.DefineColuna(ColLotes::Numero, ColNumLote, 1000, Alinhamento::Esquerda);
    m_lotes.DefineColuna(ColLotes::Valor, ColValorLote, 1500, Alinhamento::Esquerda);
    FormataGrid();
    m_ctl.DefineTexto(C::Label_Total, QString());

    const bool juridica = m_identificacao.TipoDocumento != QLatin1String("2");
    EscolheTipoPessoa(juridica);
    m_ctl.DefineTexto(juridica ? C::Msk_CnpjFrn : C::Msk_CpfFrn, m_identificacao.DocumentoFormatado);
    m_ctl.DefineHabilitado(C::Frame3, false);
    m_ctl.DefineTexto(C::Label_RazaoSocial, m_identificacao.NomeFornecedor);

    const QString pastaArquivos = PastasTrabalho::CriaPatasProposta(m_pastaPrograma);
    m_pastaPadrao = pastaArquivos;
    m_pastaDestino = pastaArquivos;
    MostraOcupado(false);
}

void TelaProposta::DefineTextoCampo(ControleProposta controle, const QString& texto)
{
    Evento e(*this);
    m_ctl.DefineTexto(controle, texto);
}

void TelaProposta::MostraFornecedorCadastro(const QString& razaoSocial, bool pessoaJuridica,
                                            const QString& documentoExibido)
{
    Evento e(*this);
    m_ctl.DefineTexto(C::Label_RazaoSocial, razaoSocial);
    // One document shows, and it is the one a generation writes.
    EscolheTipoPessoa(pessoaJuridica);
    m_ctl.DefineTexto(pessoaJuridica ? C::Msk_CnpjFrn : C::Msk_CpfFrn, documentoExibido);
}

void TelaProposta::DefinePastaDestino(const QString& pasta)
{
    Evento e(*this);
    m_pastaDestino = pasta;
}

void TelaProposta::EscolheTipoPessoa(bool juridica)
{
    m_ctl.DefineMarcado(C::Opt_Cnpj, juridica);
    m_ctl.DefineMarcado(C::Opt_Cpf, !juridica);
    if (juridica) {
        m_ctl.DefineTexto(C::Msk_CpfFrn, kCpfVazio);
    } else {
        m_ctl.DefineTexto(C::Msk_CnpjFrn, kCnpjVazio);
    }
    m_ctl.DefineHabilitado(C::Msk_CpfFrn, !juridica);
    m_ctl.DefineHabilitado(C::Msk_CnpjFrn, juridica);
}

void TelaProposta::ClicaOpt_Cnpj()
{
    Evento e(*this);
    EscolheTipoPessoa(true);
}

void TelaProposta::ClicaOpt_Cpf()
{
    Evento e(*this);
    EscolheTipoPessoa(false);
}

void TelaProposta::ClicaCmd_CadDados()
{
    Evento e(*this);
    m_dadosAbertos = true;
    MostraPaineis();
    m_ctl.DefineHabilitado(C::Txt_IncEstadual, true);
    Pede(C::Txt_IncEstadual);
}

void TelaProposta::ClicaCommand2()
{
    Evento e(*this);
    m_dadosAbertos = false;
    MostraPaineis();
}

void TelaProposta::ClicaCmd_FecharDiretorio()
{
    Evento e(*this);
    m_ctl.DefineVisivel(C::Frame_Diretorio, false);
}

void TelaProposta::TeclaFormulario(int codigo)
{
    if (codigo != kEsc) return;
    Evento e(*this);
    // A panel over the screen is what Esc closes first: the personal data, and the viewer
    // as its own button closes it, so a lot's back button comes back too.
    if (m_dadosAbertos || m_descricaoAberta) {
        if (m_dadosAbertos) {
            m_dadosAbertos = false;
            MostraPaineis();
        }
        if (m_descricaoAberta) ClicaCmd_FecharDescricao();
        return;
    }
    // In an open lot Esc leaves it as the back button does, asking about its values first.
    if (LoteNaGrade()) ConfirmaLote();
}

// --- item grid ---

void TelaProposta::TeclaGrid_DadosArq(int codigo)
{
    Evento e(*this);
    if (m_itens.LinhasItens() > 0 && m_itens.LinhaAtual() == 0) m_itens.DefineCelulaAtual(1, m_itens.ColunaAtual());
    const int linha = m_itens.LinhaAtual();
    const int coluna = m_itens.ColunaAtual();
    if (linha > 0 && (coluna == ColItens::Valor || coluna == ColItens::Marca)) {
        QString celula = m_itens.Texto(linha, coluna);
        const auto efeito = coluna == ColItens::Valor ? TeclasGrade::TeclaValor(celula, codigo, m_celulaNova)
                                                      : TeclasGrade::TeclaMarca(celula, codigo, m_celulaNova);
        if (efeito == TeclasGrade::Efeito::Alterou) {
            m_itens.DefineTexto(linha, coluna, celula);
            m_valoresNaoGravados = true;
        }
        if (efeito == TeclasGrade::Efeito::Excedeu) {
            Mensagem(TamanhoExcedido, Atencao, Icone::Informacao);
            Pede(C::Grid_DadosArq);
        }
    }
    m_linhaGrid1 = linha;
}

void TelaProposta::TeclaBaixoGrid_DadosArq(int tecla)
{
    if (tecla != kDelete) return;
    Evento e(*this);
    const int coluna = m_itens.ColunaAtual();
    if (m_itens.LinhaAtual() > 0 && (coluna == ColItens::Valor || coluna == ColItens::Marca)
        && !m_itens.Texto(m_itens.LinhaAtual(), coluna).isEmpty()) {
        m_itens.DefineTexto(m_itens.LinhaAtual(), coluna, QString());
        m_valoresNaoGravados = true;
    }
}

void TelaProposta::ColaGrid_DadosArq(const QString& texto)
{
    Evento e(*this);
    if (m_itens.LinhasItens() > 0 && m_itens.LinhaAtual() == 0) m_itens.DefineCelulaAtual(1, m_itens.ColunaAtual());
    const int coluna = m_itens.ColunaAtual();
    const int primeira = m_itens.LinhaAtual();
    if (primeira <= 0 || (coluna != ColItens::Valor && coluna != ColItens::Marca)) return;
    static const QRegularExpression fimDeLinha(QStringLiteral("\\r\\n|\\n|\\r"));
    QStringList linhas = texto.split(fimDeLinha);
    // A block copied from a spreadsheet ends its last line too.
    if (linhas.size() > 1 && linhas.back().isEmpty()) linhas.removeLast();
    bool avisou = false;
    int linha = primeira;
    for (qsizetype i = 0; i < linhas.size() && linha < m_itens.Linhas(); ++i, ++linha) {
        if (i > 0) {
            // As the person going down one row: the row left is formatted.
            TotaisGrade::FormataLinha(m_itens, linha - 1, CasasDaGrade());
            m_itens.DefineCelulaAtual(linha, coluna);
        }
        // One cell of a spreadsheet's row: what follows a tab belongs to the next column.
        const QString colado = linhas[i].section(u'\t', 0, 0);
        QString celula = m_itens.Texto(linha, coluna);
        bool alterou = false;
        for (QChar c : colado) {
            if (c.unicode() < 32) continue;
            const auto efeito = coluna == ColItens::Valor ? TeclasGrade::TeclaValor(celula, c.unicode(), m_celulaNova)
                                                          : TeclasGrade::TeclaMarca(celula, c.unicode(), m_celulaNova);
            if (efeito == TeclasGrade::Efeito::Alterou) alterou = true;
            if (efeito == TeclasGrade::Efeito::Excedeu) {
                if (!std::exchange(avisou, true)) {
                    Mensagem(TamanhoExcedido, Atencao, Icone::Informacao);
                    Pede(C::Grid_DadosArq);
                }
                break;
            }
        }
        if (alterou) {
            m_itens.DefineTexto(linha, coluna, celula);
            m_valoresNaoGravados = true;
        }
    }
    m_linhaGrid1 = m_itens.LinhaAtual();
    if (linhas.size() > 1) SomaTotal();
}

void TelaProposta::RowColChangeGrid_DadosArq()
{
    Evento e(*this);
    m_celulaNova = true;
}

void TelaProposta::SelChangeGrid_DadosArq()
{
    Evento e(*this);
    const int linha = m_itens.LinhaAtual();
    if (linha > 0) {
        if (m_itens.ColunaAtual() == ColItens::Valor) {
            if (m_linhaGrid1 != 0) {
                if (m_linhaGrid1 < linha)
                    TotaisGrade::FormataLinha(m_itens, linha - 1, CasasDaGrade());
                else if (m_linhaGrid1 > linha && linha + 1 < m_itens.Linhas())
                    TotaisGrade::FormataLinha(m_itens, linha + 1, CasasDaGrade());
            }
        } else {
            TotaisGrade::FormataLinha(m_itens, linha, CasasDaGrade());
        }
    }
    SomaTotal();
}

void TelaProposta::LostFocusGrid_DadosArq()
{
    Evento e(*this);
    RecalculaTotais();
}

void TelaProposta::DblClickGrid_DadosArq()
{
    Evento e(*this);
    const int linha = m_itens.LinhaAtual();
    if (linha <= 0) return;
    m_ctl.DefineTexto(C::Label6, TituloDescricao + m_itens.Texto(linha, ColItens::Codigo));
    m_ctl.DefineTexto(C::TextDescricao, m_itens.Texto(linha, ColItens::Descricao));
    m_descricaoAberta = true;
    MostraPaineis();
    Pede(C::Cmd_FecharDescricao);
}

void TelaProposta::ClicaCmd_FecharDescricao()
{
    Evento e(*this);
    m_descricaoAberta = false;
    MostraPaineis();
    Pede(C::Grid_DadosArq);
}

bool TelaProposta::SomaTotal()
{
    Evento e(*this);
    const auto total = TotaisGrade::SomaTotal(m_itens, CasasDaGrade());
    if (!total) {
        // No smaller figure stands in for one that cannot be held.
        m_ctl.DefineTexto(C::Label_Total, QString());
        if (m_loteSelecionado > 0) m_ctl.DefineTexto(C::Label_Total_Gasparzinho, QString());
        AvisoDadosInconsistentes(m_interacao);
        return false;
    }
    m_ctl.DefineTexto(C::Label_Total, *total);
    if (m_loteSelecionado > 0) m_ctl.DefineTexto(C::Label_Total_Gasparzinho, *total);
    return true;
}

bool TelaProposta::RecalculaTotais()
{
    Evento e(*this);
    if (m_itens.LinhasItens() == 0) return true;
    m_itens.ComecaAlteracao();
    TotaisGrade::RecalculaLinhas(m_itens, CasasDaGrade());
    m_itens.TerminaAlteracao();
    return SomaTotal();
}

// --- lots ---

void TelaProposta::RowColChangeGrid_Atualizacao()
{
    Evento e(*this);
    m_celulaNova = true;
}

void TelaProposta::DblClickGrid_Atualizacao()
{
    AbreLote(std::max(m_lotes.LinhaAtual(), 1));
}

void TelaProposta::AbreLote(int linha)
{
    Evento e(*this);
    m_operacoesLotes.Abre(linha);
}

void TelaProposta::GuardaLotesImportados(const std::vector<LoteImportado>& lotes, const ResultadoLotes& leitura)
{
    Evento e(*this);
    m_operacoesLotes.GuardaImportados(lotes, leitura);
}

void TelaProposta::CarregaLote()
{
    Evento e(*this);
    m_operacoesLotes.Carrega();
}

void TelaProposta::RestauraLote()
{
    Evento e(*this);
    m_operacoesLotes.Restaura();
}

void TelaProposta::AtualizaLote()
{
    Evento e(*this);
    m_operacoesLotes.Atualiza();
}

void TelaProposta::ConfirmaLote()
{
    Evento e(*this);
    m_operacoesLotes.Confirma();
}

void TelaProposta::GuardaLoteEVolta()
{
    Evento e(*this);
    m_operacoesLotes.GuardaEVolta();
}

bool TelaProposta::ExisteValorLote() const { return m_operacoesLotes.ExisteValor(); }

// Today as the date field shows it, made again only when the day changes: thousands of
// lots opened by one import would format it once each.
const QString& TelaProposta::HojeTexto()
{
    const QDate hoje = m_hoje();
    if (hoje != m_hojeData || m_hojeTexto.isEmpty()) {
        m_hojeData = hoje;
        m_hojeTexto = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return m_hojeTexto;
}

void TelaProposta::MostraVista(VistaProposta vista)
{
    m_vista = vista;
    m_ctl.DefineVisivel(C::Frame6, vista != VistaProposta::ListaLotes);
    m_ctl.DefineVisivel(C::Frm_lote, vista == VistaProposta::ListaLotes);
    MostraPaineis();
}

void TelaProposta::MostraPaineis()
{
    m_ctl.DefineVisivel(C::Frame_Dados, m_dadosAbertos);
    m_ctl.DefineVisivel(C::FrameDescricao, m_descricaoAberta);
    // The lot's command bar; the description panel covers it while it shows.
    m_ctl.DefineVisivel(C::Frame8, m_vista == VistaProposta::LoteAberto && !m_descricaoAberta);
}

// --- reset ---

void TelaProposta::Cancelar()
{
    Evento e(*this);
    m_ctl.DefineTexto(C::Msk_CnpjCliente, kCnpjVazio);
    m_ctl.DefineTexto(C::Txt_PrsLct, QString());
    m_ctl.DefineTexto(C::Msk_DatMovimento, kDataVazia);
    m_ctl.DefineTexto(C::Msk_VldProp, kDataVazia);
    m_ctl.DefineTexto(C::Txt_Nome, QString());
    m_itens.LimpaItens();
    m_lotes.LimpaItens();
    m_copia.LimpaItens();
    m_unidades.clear();
    m_valoresNaoGravados = false;
    MostraVista(VistaProposta::GradeItens);
    m_ctl.DefineTexto(C::Label_Total_Gasparzinho, QStringLiteral("0.0000"));
    // Nothing of the quotation that was there may stay on the screen: no total, no lot
    // caption, no lot left open behind a back button that would ask about it.
    m_ctl.DefineTexto(C::Label_Total, NumeroTexto::Formata(Dinheiro{}, 4));
    m_ctl.DefineTexto(C::Label3, RotuloTotalProposta);
    m_loteSelecionado = 0;
    m_ctl.DefineVisivel(C::Label28, false);
    m_ctl.DefineVisivel(C::Label29, false);
    m_ctl.DefineTexto(C::Label29, QString());
}

// --- loading ---

void TelaProposta::ClicaCmd_LocalizarArq()
{
    Evento e(*this);
    m_carga.Localiza();
}

ResultadoComando TelaProposta::CarregaArquivoDe(const QString& caminho)
{
    Evento e(*this);
    ComecaComando();
    return m_carga.CarregaDe(caminho);
}

ResultadoComando TelaProposta::CarregaArquivo()
{
    Evento e(*this);
    return m_carga.Carrega();
}

// --- generating ---

bool TelaProposta::LoteNaGrade() const
{
    return m_loteSelecionado > 0 && m_vista == VistaProposta::LoteAberto;
}

TotaisGrade::Casas TelaProposta::CasasDaGrade() const
{
    return LoteNaGrade() ? TotaisGrade::Casas::Lote : TotaisGrade::Casas::Quatro;
}

// Every command reads the grid as the supplier left it: the rows are formatted and totalled
// first, as leaving the grid does, whether or not the grid lost the focus.
ResultadoComando TelaProposta::ClicaCmd_GerarArq()
{
    Evento e(*this);
    ComecaComando();
    return m_geracao.GeraArquivo();
}

ResultadoComando TelaProposta::Salvar()
{
    Evento e(*this);
    ComecaComando();
    return m_geracao.Salva();
}

ResultadoComando TelaProposta::Imprimir()
{
    Evento e(*this);
    ComecaComando();
    return m_geracao.Imprime();
}

std::optional<PropostaImpressa> TelaProposta::VisualizarProposta()
{
    Evento e(*this);
    return m_geracao.Visualiza();
}

bool TelaProposta::ConfirmaSaida()
{
    if (!m_valoresNaoGravados) return true;
    return m_interacao.Pergunta(TextosProposta::ValoresNaoGravados, Atencao, Botoes::SimNao, Icone::Pergunta)
           == Resposta::Sim;
}

void TelaProposta::GeraArquivoProposta() { GravaProposta(false); }

void TelaProposta::GeraArquivoPropostaLote() { GravaProposta(true); }

void TelaProposta::GravaProposta(bool lote)
{
    Evento e(*this);
    m_geracao.Grava(lote);
}

// --- the printed proposal ---

void TelaProposta::GeraDocumentoProposta(bool abrePaginas)
{
    Evento e(*this);
    m_geracao.GeraDocumento(abrePaginas);
}

// --- the price spreadsheet ---

ResultadoComando TelaProposta::ExportarPlanilha()
{
    Evento e(*this);
    ComecaComando();
    return m_planilha.Exporta();
}

ResultadoComando TelaProposta::ImportarPlanilha()
{
    Evento e(*this);
    ComecaComando();
    return m_planilha.Importa();
}
