/*
 * Holds the fixed Portuguese captions of the proposal window as inline constants, one shared
 * object for the whole program however many files include them. A text with %1 must be filled with
 * arg() before it is shown, and an "&" in a menu text marks the letter that picks the item. Some
 * captions are quoted inside other texts by hand, so a change of wording has to be carried over to
 * those as well.
 */
#pragma once

#include <QString>

// The fixed captions of the proposal screen's window: frames, labels, buttons, menu and
// tool tips. The texts the screen model changes (totals, lot caption, description title,
// busy text) are the model's, in TextosProposta.
namespace RotulosTelaProposta {

inline const QString Frame5 = QStringLiteral("Razão Social");
inline const QString Frame2 = QStringLiteral("Informações");
inline const QString CnpjCliente = QStringLiteral("CNPJ do cliente");
inline const QString ProcessoAno = QStringLiteral("Processo/Ano");
inline const QString Data = QStringLiteral("Data");
inline const QString ValidadeProposta = QStringLiteral("Validade da Proposta");

inline const QString Frame1 = QStringLiteral("Arquivos");
// The same command is named again in MenuLocalizarArquivo, with dots in place of the colon, and
// inside SemItensParaProcurar; reword the three together.
inline const QString LocalizarArquivo = QStringLiteral("Localizar Arquivo:");
inline const QString GerarArquivo = QStringLiteral("Gerar arquivo para enviar");
inline const QString Frame11 = QStringLiteral("Fornecedor");
inline const QString CompletarCadastro = QStringLiteral("Completar Cadastro");
inline const QString Frame7 = QStringLiteral("Dados pessoais");
inline const QString InformarDados = QStringLiteral("Informar Dados ");

inline const QString FrameDiretorio = QStringLiteral("Local onde será gerado o arquivo");
inline const QString FecharDiretorio = QStringLiteral("X");
// Says in words what the bare "X" of FecharDiretorio does.
inline const QString DicaFecharDiretorio = QStringLiteral("Fechar diretorio");

inline const QString Frame3 = QStringLiteral("Dados do fornecedor");
inline const QString PessoaJuridica = QStringLiteral("Pessoa juridica");
inline const QString PessoaFisica = QStringLiteral("Pessoa física");
inline const QString Cliente = QStringLiteral("Cliente");

inline const QString Frame6 = QStringLiteral("Dados da Proposta para gravar o Arquivo:");
inline const QString FrmLote = QStringLiteral("Lotes");
inline const QString Frame8 = QStringLiteral("Atualizar valor do lote");
inline const QString DicaVoltar = QStringLiteral("Voltar");

inline const QString FrameDados = QStringLiteral("Dados Pessoais do Fornecedor");
inline const QString TituloPagamentos = QStringLiteral("INFORMAÇÕES PARA PAGAMENTOS(quando por sistema bancário)");
inline const QString TituloRepresentante = QStringLiteral("REPRESENTANTE LEGAL PARA FINS DE ASSINATURA DO CONTRATO");
// The escaped quotes are part of the text: the tip shows "Esc" between quotation marks.
inline const QString DicaFecharDados = QStringLiteral("Para fechar pressione a tecla \"Esc\"");
inline const QString Fechar = QStringLiteral("Fechar");

// Copying from the grid, finding an item and the next one without a value; the notices
// are shown as the screen's own messages.
inline const QString MenuDesfazer = QStringLiteral("&Desfazer");
// The six menu texts of this group mark D, R, O, L, P and V; a new one needs a letter of its own,
// or the key would stop at two items instead of running one.
inline const QString MenuRefazer = QStringLiteral("&Refazer");
inline const QString MenuCopiar = QStringLiteral("C&opiar");
inline const QString MenuLocalizar = QStringLiteral("&Localizar item...");
inline const QString MenuLocalizarProximo = QStringLiteral("Localizar &próximo");
inline const QString MenuProximoSemValor = QStringLiteral("Próximo item sem &valor");
inline const QString TituloLocalizar = QStringLiteral("Localizar item");
inline const QString RotuloLocalizar = QStringLiteral("Código ou parte da descrição do item:");
inline const QString BotaoLocalizar = QStringLiteral("Localizar");
inline const QString BotaoCancelarLocalizar = QStringLiteral("Cancelar");
// %1: the text looked for.
inline const QString ItemNaoEncontrado = QStringLiteral("Nenhum item tem \"%1\" no código ou na descrição.");
// The counterpart of ItemNaoEncontrado for a search over lots. With "parafuso" as %1 it reads:
// Nenhum lote tem item com "parafuso" no código ou na descrição.
inline const QString LoteNaoEncontrado = QStringLiteral("Nenhum lote tem item com \"%1\" no código ou na descrição.");
// Has no placeholder and is shown as it stands, like the three notices that follow.
inline const QString BuscaDeuVolta = QStringLiteral("A busca chegou ao fim da lista e continuou do início.");
inline const QString TodosItensComValor = QStringLiteral("Todos os itens têm valor.");
inline const QString TodosLotesComValor = QStringLiteral("Todos os lotes têm valor.");
// Quotes the caption of the command the person has to use first, so it must keep matching
// LocalizarArquivo.
inline const QString SemItensParaProcurar =
    QStringLiteral("Carregue um arquivo de cotação (\"Localizar Arquivo\") antes de procurar um item.");

// Menu "&Arquivos" of the screen.
inline const QString MenuArquivo = QStringLiteral("&Arquivos");
// The dots tell that the command asks for something more, here a file, before it acts.
inline const QString MenuLocalizarArquivo = QStringLiteral("&Localizar Arquivo...");
inline const QString MenuSalvar = QStringLiteral("&Salvar");
inline const QString MenuExcluir = QStringLiteral("&Excluir");
inline const QString MenuCancelar = QStringLiteral("&Cancelar");
inline const QString MenuImprimir = QStringLiteral("&Imprimir");
inline const QString MenuConfirmarLote = QStringLiteral("Confirmar &lote");
// Marks the R because S already belongs to "&Salvar" in the same menu.
inline const QString MenuSair = QStringLiteral("Sai&r");

} // namespace RotulosTelaProposta
