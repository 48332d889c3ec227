// The document-server panel's screen: tabs, actions, the server's group, the failure panel, the
// progress memo and the user's printer preference.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDocServidor_SQL.h"
#include "edoc/U_eDoc_Nativo_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;

namespace {

// Creates one action button inside `pai` and puts it in the given grid cell. The object name is
// read as Latin-1 but the caption as UTF-8, because captions such as "Observações" carry accents.
Button* botao(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* texto) {
    auto* b = new Button(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    g->addWidget(b, linha, coluna);
    return b;
}

}  // namespace

// Builds the boleto panel on the load tab and keeps its five queries under the screen's own names.
// The pointers are copies, so both names reach the same dataset. The tab, Q_Romaneio and Q_NFe are
// handed over here, so they must already exist.
void TF_eDoc::montaPlugBoleto() {
    Boletos = new BoletosPainel(this, *this, TabSheetRomaneio, Q_Romaneio, Q_NFe);
    Q_ParametrosPlugBoleto = Boletos->Q_ParametrosPlugBoleto;
    Q_NotasPlugBoleto = Boletos->Q_NotasPlugBoleto;
    Q_NotaSaidaPlugBoleto = Boletos->Q_NotaSaidaPlugBoleto;
    Q_SolicitaPlugBoleto = Boletos->Q_SolicitaPlugBoleto;
    Q_Obs_Bancos = Boletos->Q_Obs_Bancos;
}

// Lays out the screen from top to bottom, wires the handlers, then calls the remaining monta
// functions. The sequence matters: a button must exist before its OnClick is set, and the tabs
// before montaPlugBoleto, which takes one of them.
void TF_eDoc::montaTela() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);

    auto* topo = new QHBoxLayout;
    auto* acoes = Panel1 = new Panel(this, QStringLiteral("Panel1"));
    auto* g = new QGridLayout(acoes);
    btnEnvia = botao(acoes, g, 0, 0, "btnEnvia", "Envia");
    btnResolve = botao(acoes, g, 0, 1, "btnResolve", "Resolve");
    btnCancela = botao(acoes, g, 0, 2, "btnCancela", "Cancela");
    btnInutiliza = botao(acoes, g, 0, 3, "btnInutiliza", "Inutiliza");
    btnEncerra = botao(acoes, g, 0, 4, "btnEncerra", "Encerra");
    btnImprime = botao(acoes, g, 1, 0, "btnImprime", "Imprime");
    btnPreview = botao(acoes, g, 1, 1, "btnPreview", "Preview");
    btnReenvia = botao(acoes, g, 1, 2, "btnReenvia", "Reenvia Email");
    btnExporta = botao(acoes, g, 1, 3, "btnExporta", "Exporta XML");
    btnDocumentos = botao(acoes, g, 2, 0, "btnDocumentos", "Documentos");
    btnComprovante = botao(acoes, g, 2, 1, "btnComprovante", "Comprovantes");
    btnTermoCompromisso = botao(acoes, g, 2, 2, "btnTermoCompromisso", "Termo Compromisso");
    btnObservacoesRomaneio = botao(acoes, g, 2, 3, "btnObservacoesRomaneio", "Observações");
    btnObservacoesCompraGado = botao(acoes, g, 2, 4, "btnObservacoesCompraGado", "Observações");
    BtnCertificados = botao(acoes, g, 1, 4, "BtnCertificados", "Certificados");
    BtnMonitoramento = botao(acoes, g, 2, 5, "BtnMonitoramento", "Monitoramento");
    // These four start hidden but keep their grid cells, so showing one later moves no other
    // button to another cell.
    btnEncerra->hide();
    btnObservacoesCompraGado->hide();
    BtnCertificados->hide();
    BtnMonitoramento->hide();
    auto* lateral = new QVBoxLayout;
    lateral->addWidget(acoes);
    // The print-only panel of a company that issues no NF-e.
    montaImpressao(lateral);
    topo->addLayout(lateral);

    GroupBoxEdoc = new GroupBox(this, QStringLiteral("GroupBoxEdoc"), QStringLiteral("Gerenciador e-Doc"));
    auto* ge = new QGridLayout(GroupBoxEdoc);
    comboModo = new ComboBox(GroupBoxEdoc, QStringLiteral("comboModo"));
    // The order is a contract: retornarModoAtual and retornaModoCTe select by index, 0 Normal, 1
    // FS-DA, 2 SVC and 3 EPEC. A mode inserted in the middle would make them pick the wrong name
    // for those after it.
    comboModo->SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC"), QStringLiteral("EPEC")});
    btnAtualizaStatus = new Button(GroupBoxEdoc, QStringLiteral("btnAtualizaStatus"), QStringLiteral("Atualiza"));
    btnAtualizaStatus->setToolTip(QStringLiteral("Consulta e Atualiza Status Serviço"));
    lblAmbiente = new Label(GroupBoxEdoc, QStringLiteral("lblAmbiente"));
    GroupBoxMotivoContingencia =
        new GroupBox(GroupBoxEdoc, QStringLiteral("GroupBoxMotivoContingencia"), QStringLiteral("Motivo Contingência"));
    auto* gm = new QHBoxLayout(GroupBoxMotivoContingencia);
    ComboBoxMotivoContingencia = new ComboBox(GroupBoxMotivoContingencia, QStringLiteral("ComboBoxMotivoContingencia"));
    gm->addWidget(ComboBoxMotivoContingencia);
    GroupBoxMotivoContingencia->hide();
    lblScan = new Label(GroupBoxEdoc, QStringLiteral("lblScan"));
    lblSefaz = new Label(GroupBoxEdoc, QStringLiteral("lblSefaz"));
    CheckUtilizaImpressaoEdoc = new CheckBox(GroupBoxEdoc, QStringLiteral("CheckUtilizaImpressaoEdoc"), QStringLiteral("Utilizar Gerenciador eDoc"));
    ComboBoxImpressoras = new ComboBox(GroupBoxEdoc, QStringLiteral("ComboBoxImpressoras"));
    ComboBoxImpressoras->hide();
    ge->addWidget(comboModo, 0, 0);
    ge->addWidget(btnAtualizaStatus, 0, 1);
    ge->addWidget(lblAmbiente, 0, 2);
    ge->addWidget(new Label(GroupBoxEdoc, QStringLiteral("Label20"), QStringLiteral("Situação SEFAZ")), 1, 0);
    ge->addWidget(lblSefaz, 1, 1, 1, 2);
    ge->addWidget(new Label(GroupBoxEdoc, QStringLiteral("Label22"), QStringLiteral("Situação SCAN")), 2, 0);
    ge->addWidget(lblScan, 2, 1, 1, 2);
    ge->addWidget(GroupBoxMotivoContingencia, 3, 0, 1, 3);
    ge->addWidget(CheckUtilizaImpressaoEdoc, 4, 0);
    ge->addWidget(ComboBoxImpressoras, 4, 1);
    topo->addWidget(GroupBoxEdoc);
    v->addLayout(topo);

    pnlVerificaCertificado = new Panel(this, QStringLiteral("pnlVerificaCertificado"));
    auto* hc = new QHBoxLayout(pnlVerificaCertificado);
    hc->setContentsMargins(4, 0, 4, 0);
    lblInfoCertificado = new Label(pnlVerificaCertificado, QStringLiteral("lblInfoCertificado"));
    lblInfoCertificado->setStyleSheet(QStringLiteral("color: red;"));
    hc->addWidget(lblInfoCertificado, 1, Qt::AlignHCenter);
    lblInfoDataCertificado = new Label(pnlVerificaCertificado, QStringLiteral("lblInfoDataCertificado"));
    hc->addWidget(lblInfoDataCertificado, 0, Qt::AlignRight);
    pnlVerificaCertificado->hide();
    v->addWidget(pnlVerificaCertificado);

    // The alert of the EPEC notes still waiting for their authorisation.
    pnlAlerta = new Panel(this, QStringLiteral("pnlAlerta"));
    auto* ha = new QHBoxLayout(pnlAlerta);
    ha->setContentsMargins(4, 0, 4, 0);
    lblTextoDocumentosPendentes = new Label(pnlAlerta, QStringLiteral("lblTextoDocumentosPendentes"));
    btnContingencia = new Button(pnlAlerta, QStringLiteral("btnContingencia"), QStringLiteral("Transmitir"));
    btnContingencia->setToolTip(QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
    btnContingencia->OnClick = [this](QObject* s) { btnContingenciaClick(s); };
    ha->addWidget(lblTextoDocumentosPendentes, 1);
    ha->addWidget(btnContingencia);
    pnlAlerta->hide();
    v->addWidget(pnlAlerta);

    pnlStatusComunicacaoManager = new Panel(this, QStringLiteral("pnlStatusComunicacaoManager"));
    auto* pf = new QVBoxLayout(pnlStatusComunicacaoManager);
    MemoMensagemFalhaComunicacao = new Memo(pnlStatusComunicacaoManager, QStringLiteral("MemoMensagemFalhaComunicacao"));
    MemoMensagemFalhaComunicacao->setReadOnly(true);
    pf->addWidget(MemoMensagemFalhaComunicacao);
    pnlStatusComunicacaoManager->hide();
    v->addWidget(pnlStatusComunicacaoManager, 1);

    pcDocumentos = new PageControl(this, QStringLiteral("pcDocumentos"));
    TabSheetRomaneio = pcDocumentos->AddPage(QStringLiteral("TabSheetRomaneio"), QStringLiteral("Romaneio"));
    TabSheetNFe = pcDocumentos->AddPage(QStringLiteral("TabSheetNFe"), QStringLiteral("NFe"));
    TabSheetCTe = pcDocumentos->AddPage(QStringLiteral("TabSheetCTe"), QStringLiteral("CT-e"));
    TabSheetViagem = pcDocumentos->AddPage(QStringLiteral("TabSheetViagem"), QStringLiteral("Viagem"));
    TabSheetMDFe = pcDocumentos->AddPage(QStringLiteral("TabSheetMDFe"), QStringLiteral("MDF-e"));
    TabSheetNFSe = pcDocumentos->AddPage(QStringLiteral("TabSheetNFSe"), QStringLiteral("NFS-e"));
    TabSheetOrdemCompra = pcDocumentos->AddPage(QStringLiteral("TabSheetOrdemCompra"), QStringLiteral("Ordem de Compra"));
    TabSheetNotasDestinadas = pcDocumentos->AddPage(QStringLiteral("TabSheetNotasDestinadas"), QStringLiteral("DFe"));
    v->addWidget(pcDocumentos, 3);

    montaSelecaoEProgresso(*this, this, *v);
    // RichProgresso has to be set before this line and the next, which copy the pointer: a memo
    // made later would not reach NFCe or mmLog.
    NFCe.RichProgresso = RichProgresso;
    mmLog = RichProgresso;

    Q_UsuarioPreferencias = new Query(this);
    Q_UsuarioPreferencias->setObjectName(QStringLiteral("Q_UsuarioPreferencias"));
    Q_UsuarioPreferencias->SetSql(QString::fromUtf8(Q_UsuarioPreferencias_SQL));
    // Posted rows wait in the cache until ApplyUpdates. The AfterPost handler below calls it at
    // once, with the insert or modify statement of UPD_UsuarioPreferencias.
    Q_UsuarioPreferencias->CachedUpdates = true;
    UPD_UsuarioPreferencias.InsertSQL = QString::fromUtf8(UPD_UsuarioPreferencias_Insert_SQL);
    UPD_UsuarioPreferencias.ModifySQL = QString::fromUtf8(UPD_UsuarioPreferencias_Modify_SQL);
    Q_UsuarioPreferencias->UpdateObject = &UPD_UsuarioPreferencias;
    // Gives a new row its key from the sequence as soon as it is inserted, so the insert statement
    // has one to write.
    Q_UsuarioPreferencias->AfterInsert = [](DataSet& d) {
        d.FieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO.SQ_USUARIO_PREFERENCIAS")));
    };
    // Writes the posted row, then clears the cache. CommitUpdates comes last because an
    // ApplyUpdates that throws must leave the row pending, not marked as written.
    Q_UsuarioPreferencias->AfterPost = [](DataSet& d) {
        if (platform::db::Database* db = d.database()) platform::db::ConfirmaComOTrabalhoDoChamador(*db, [&d] { d.ApplyUpdates(); });
        d.CommitUpdates();
    };
    CheckUtilizaImpressaoEdoc->OnClick = [this](QObject* s) { CheckUtilizaImpressaoEdocClick(s); };
    btnEnvia->OnClick = [this](QObject* s) { btnEnviaClick(s); };
    btnResolve->OnClick = [this](QObject* s) { btnResolveClick(s); };
    btnExporta->OnClick = [this](QObject* s) { btnExportaClick(s); };
    montaDesfazer();
    montaConferencia();
    btnObservacoesRomaneio->OnClick = [this](QObject*) { observacoes(); };
    btnObservacoesCompraGado->OnClick = [this](QObject*) { observacoes(); };
    btnTermoCompromisso->OnClick = [this](QObject* s) { btnTermoCompromissoClick(s); };
    btnReenvia->OnClick = [this](QObject* s) { btnReenviaClick(s); };
    btnCancela->OnClick = [this](QObject* s) { btnCancelaClick(s); };
    btnComprovante->OnClick = [this](QObject* s) { btnComprovanteClick(s); };
    btnInutiliza->OnClick = [this](QObject* s) { btnInutilizaClick(s); };
    btnImprime->OnClick = [this](QObject* s) { btnImprimeClick(s); };
    // The work behind this button is a function installed in GanchosServidor; with none installed
    // the click does nothing.
    btnDocumentos->OnClick = [this](QObject*) {
        if (auto& f = GanchosServidor().Documentos) f(*this);
    };
    BtnCertificados->OnClick = [this](QObject*) {
        if (auto& f = GanchosServidor().Certificados) f(*this);
    };
    btnPreview->OnClick = [this](QObject* s) { btnPreviewClick(s); };
    // Unlike the two hooks above, a missing one is told to the user here, through NotAvailable.
    btnEncerra->OnClick = [this](QObject*) {
        if (GanchosServidor().EncerrarMDFe) GanchosServidor().EncerrarMDFe(*this);
        else platform::ui::ScreenRegistry::NotAvailable();
    };
    BtnMonitoramento->OnClick = [this](QObject* s) { BtnMonitoramentoClick(s); };
    btnExportaRomaneioExcel->OnClick = [this](QObject* s) { btnExportaRomaneioExcelClick(s); };
    ComboBoxImpressoras->OnCloseUp = [this](QObject* s) { ComboBoxImpressorasCloseUp(s); };
    // Saves the printer preference on the way out. A failure to save becomes a red line in the log
    // and does not keep the screen open.
    OnCloseQuery = [this](QObject*, bool& pode) {
        try {
            salvarPreferenciasImpressao();
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), clRed);
        }
        pode = true;
    };
    OnClose = [this](QObject*, CloseAction&) { RichProgresso->clear(); };
    montaListas();
    // Over the load and NF-e lists.
    montaPlugBoleto();
    montaChaveAcesso();
    montaCTe();
    montaModo();
}

void TF_eDoc::exibirLog(const QString& texto, TColor cor) { exibirLinhaLog(*RichProgresso, revisaoLog_, texto, cor); }

// Switches two groups of buttons. The first follows `habilitar` alone; the second also stays on
// when `manterListas` is set. With (false, true) the first goes off and the second stays usable,
// with (false, false) both go off, and with `habilitar` true both are on whatever the second
// argument says.
void TF_eDoc::habilitarBotoes(bool habilitar, bool manterListas) {
    for (Button* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza, btnEncerra,
                      btnAtualizaStatus})
        b->setEnabled(habilitar);
    for (Button* b : {btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso, btnObservacoesCompraGado, btnComprovante, btnDesfazer})
        b->setEnabled(habilitar || manterListas);
}

// Forwards to the free function of the same name with the widgets it works on. The `edoc::` prefix
// is needed, since inside the class the plain name finds this method. The lambda lets that
// function switch the buttons without knowing the screen.
void TF_eDoc::exibirFalhaComunicacao(bool visivel, const QString& texto) {
    edoc::exibirFalhaComunicacao({MemoMensagemFalhaComunicacao, pnlStatusComunicacaoManager, GroupBoxProgresso, GroupBoxEdoc}, visivel, texto,
                                 [this](bool habilitar, bool manter) { habilitarBotoes(habilitar, manter); });
}

// An empty text from textoCertificadoVencido means that no expiry was reported. The failure panel
// is updated in both cases, so a good answer also takes down an earlier warning. Returns true when
// there is an expiry to show.
bool TF_eDoc::verificarCertificadoVencido(const QString& resposta) {
    const QString aviso = textoCertificadoVencido(resposta);
    exibirFalhaComunicacao(!aviso.isEmpty(), aviso);
    return !aviso.isEmpty();
}

// Writes one log line for a document, its colour and detail chosen by the status letter and the
// emission form. Green lines are short; red and black ones add the return code.
void TF_eDoc::exibirRetornoDocumento(const TRetornoManager& r, const QString& prefixo) {
    const QString curta = prefixo + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : ") + r.descricaoRetorno;
    const QString codigo = prefixo + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : Código ") + r.codigoRetorno.trimmed() +
                           QStringLiteral("  ") + r.descricaoRetorno;
    const QString& s = r.situacao;
    const QString& forma = r.descricaoFormaEmissao;
    const bool contingencia = forma == QLatin1String("FS-DA") || forma == QLatin1String("DPEC") || forma == QLatin1String("SCAN") ||
                              forma == QLatin1String("EPEC");
    // The "P" test that looks at the form must come before the plain one. "P" with EPEC is logged
    // short and green; "P" with a form outside the four falls to the next branch and comes out red
    // with its code, as do "D" and "G". "C" is green whatever the form.
    if ((s == QLatin1String("P") && contingencia) || s == QLatin1String("C")) exibirLog(curta, clGreen);
    else if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G")) exibirLog(codigo, clRed);
    else if (s == QLatin1String("A")) exibirLog(curta, clGreen);
    else exibirLog(codigo, clBlack);
}

// ---- e-mail of a note ----------------------------------------------------------------------

bool TF_eDoc::postarEmailsEntidade(qint64 idEntidade, const QString& rota, const QString& chave, const QString& assunto,
                                   const QString& texto, const std::function<void(const QString&)>& aoResponder) {
    // Makes one post per address of the entity and hands the answer to aoResponder once
    // validaException has let it through.
    exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
    exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
    Query Q_email;
    Q_email.SetSql(QString::fromUtf8(EmailsDestinatario_SQL));
    Q_email.ParamByName(QStringLiteral("id_entidade")).setValue(idEntidade);
    Q_email.Open();
    // No address means nothing was posted; the caller words the message for that case.
    if (Q_email.IsEmpty()) return false;
    for (Q_email.First(); !Q_email.Eof(); Q_email.Next()) {
        // The two copy fields are sent empty rather than left out of the list.
        const QStringList campos = {QStringLiteral("EmailDestinatario=") + Q_email.FieldByName(QStringLiteral("EMAIL")).AsString(),
                                    QStringLiteral("ChaveNota=") + chave,
                                    QStringLiteral("EmailCCo="),
                                    QStringLiteral("EmailCC="),
                                    QStringLiteral("Assunto=") + assunto,
                                    QStringLiteral("Texto=") + texto,
                                    QStringLiteral("AnexaPDF=1")};
        exibirLog(QStringLiteral("Enviando email..."), clBlack);
        const QString resposta = servidor.postInteiro(rota, campos);
        exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
        // An exception here or in the post leaves the loop: addresses already served keep their
        // message, the later ones get none.
        validaException(resposta);
        aoResponder(resposta);
    }
    return true;
}

// Mails one NF-e to its recipient and reports through the log alone. A std::exception does not
// reach the caller: it ends as a red line with the buttons switched on again, so a caller that
// sends several notes can go on with the next.
void TF_eDoc::enviarEmailNFe(const QString& chave, const QString& nomeDestinatario, const QString& numero, qint64 idEntidade) {
    try {
        const QString assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero;
        const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
        const bool temEmail = postarEmailsEntidade(idEntidade, QStringLiteral("/VoruzizEROVad/nfe/email"), chave, assunto, texto,
                                                   [&](const QString& resposta) {
                                                       exibirLog(resposta + QStringLiteral("! Nota: ") + numero +
                                                                     QStringLiteral(" ! Destinatário :") + nomeDestinatario,
                                                                 clGreen);
                                                   });
        if (!temEmail)
            exibirLog(QStringLiteral("Não  existe email cadastrado para destinatário: ") + nomeDestinatario + QStringLiteral(", nota :") + numero,
                      clRed);
    } catch (const std::exception& e) {
        habilitarBotoes(true, true);
        exibirLog(QString::fromUtf8(e.what()), clRed);
    }
}

// ---- emission mode -------------------------------------------------------------------------

QString TF_eDoc::retornaModoCTe() {
    // Answers with one of two words, which retornarModoAtual compares by text, so both places must
    // change together. In contingency it also fills the environment label, selects the second mode
    // and shows the reason group.
    const QString resposta = servidor.get(QStringLiteral("/VoruzizEROVad/cte/modo?getconfig"));
    validaException(resposta);
    const ModoCTeServidor modo = lerModoCTe(resposta);
    if (!modo.contingencia) return QStringLiteral("NORMAL");
    lblAmbiente->SetCaption(modo.homologacao ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
    comboModo->SetItemIndex(1);
    GroupBoxMotivoContingencia->show();
    return QStringLiteral("CONTINGENCIA");
}

// Brings the mode controls into line with the server, asking for the document type of the tab in
// view: the CT-e and trip tabs go through retornaModoCTe, MDF-e has its own path, and the
// remaining tabs use the NF-e one. A successful reading clears the failure panel, a failed one
// raises it.
void TF_eDoc::retornarModoAtual() {
    try {
        // Reset first, so a failed request does not leave the flag of an earlier reading standing.
        vModoCTeContingencia = false;
        if (PaginaVisivel(TabSheetCTe) || PaginaVisivel(TabSheetViagem)) {
            vModoCTeContingencia = retornaModoCTe() == QLatin1String("CONTINGENCIA");
            exibirFalhaComunicacao(false, QString());
            return;
        }
        const QString caminho = PaginaVisivel(TabSheetMDFe) ? QStringLiteral("/VoruzizEROVad/mdfe/modo?getconfig")
                                                             : QStringLiteral("/VoruzizEROVad/nfe/modo?getconfig");
        // Upper case makes the comparisons below independent of how the server writes the mode.
        // Some names share an item: FSDA and FS select 1, SVCAN and SVCRS select 2. An unknown
        // name leaves the combo as it was.
        const QString modo = TClienteServidorEdoc::valorConfiguracao(servidor.get(caminho), QStringLiteral("ModoOperacao")).toUpper();
        if (modo == QLatin1String("NORMAL")) comboModo->SetItemIndex(0);
        else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS")) comboModo->SetItemIndex(1);
        else if (modo == QLatin1String("SVCAN") || modo == QLatin1String("SVCRS")) comboModo->SetItemIndex(2);
        else if (modo == QLatin1String("EPEC")) comboModo->SetItemIndex(3);
        GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() != 0);
        exibirFalhaComunicacao(false, QString());
    } catch (const std::exception& e) {
        FSemControle = true;
        exibirFalhaComunicacao(true, QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [") +
                                         QString::fromUtf8(e.what()) + u']');
    }
}

// ---- printer preference --------------------------------------------------------------------

void TF_eDoc::carregarPreferenciasImpressao() {
    // Loads the user's printer preference and leaves the dataset in Insert or Edit, so that the
    // tick box and the combo can write into the row directly. salvarPreferenciasImpressao posts it
    // later.
    ComboBoxImpressoras->clear();
    const QVariant entidade = platform::db::Sql(QString::fromUtf8(EntidadeUsuario_SQL)).Value();
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->ParamByName(QStringLiteral("id_entidade")).setValue(entidade);
    Q_UsuarioPreferencias->Open();
    const bool novo = Q_UsuarioPreferencias->IsEmpty();
    // A user without a row gets a new one in memory. Its key comes from the AfterInsert handler,
    // and it reaches the database when it is posted.
    if (novo) {
        Q_UsuarioPreferencias->Insert();
        Q_UsuarioPreferencias->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
    } else {
        Q_UsuarioPreferencias->Edit();
    }
    // Kept for salvarPreferenciasImpressao, which writes the owner again before the post.
    vIdEntidadeUsuario = entidade;
    if (novo || Q_UsuarioPreferencias->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger() == 0) {
        // Signals are blocked so that clearing the tick does not run the click handler, which
        // would write to the row just loaded.
        CheckUtilizaImpressaoEdoc->blockSignals(true);
        CheckUtilizaImpressaoEdoc->setChecked(false);
        CheckUtilizaImpressaoEdoc->blockSignals(false);
        ComboBoxImpressoras->hide();
    } else {
        // Signals stay on here, since showing and filling the printer list is the work of
        // CheckUtilizaImpressaoEdocClick.
        CheckUtilizaImpressaoEdoc->SetChecked(true);
    }
}

// Keeps the row and the printer list in step with the tick. Until the preferences are loaded there
// is no row to write, so a click does nothing.
void TF_eDoc::CheckUtilizaImpressaoEdocClick(QObject*) {
    if (!Q_UsuarioPreferencias->Active()) return;
    auto utiliza = Q_UsuarioPreferencias->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"));
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        ComboBoxImpressoras->show();
        utiliza.SetValue(1);
        // Without open server parameters the printer list comes out empty. The saved printer is
        // passed along so that it can be selected again.
        preencherImpressoras(servidor.Q_Parametros->Active() ? servidor.Q_Parametros->FieldByName(QStringLiteral("IMPRESSORAS_EDOC")).AsString()
                                                             : QString(),
                             Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA")).AsString());
    } else {
        // The printer name stays in the row for now, so ticking the box again finds it;
        // salvarPreferenciasImpressao is what clears it.
        ComboBoxImpressoras->clear();
        ComboBoxImpressoras->hide();
        utiliza.SetValue(0);
    }
}

void TF_eDoc::ComboBoxImpressorasCloseUp(QObject*) {
    if (Q_UsuarioPreferencias->Active())
        Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA")).SetValue(ComboBoxImpressoras->Text());
}

// Fills the combo from names parted by semicolons and selects the saved printer. Blank parts are
// dropped, so "A; B;;C" with "B" saved gives three items and index 1. A saved name that is no
// longer listed falls back to index 0, and an empty list selects nothing.
void TF_eDoc::preencherImpressoras(const QString& lista, const QString& impressora) {
    QStringList itens;
    int escolhida = 0;
    for (const QString& parte : lista.split(u';')) {
        const QString nome = parte.trimmed();
        if (nome.isEmpty()) continue;
        // The size before the append is the index this name will get; counting the parts instead
        // would go wrong after a dropped blank.
        if (nome == impressora) escolhida = int(itens.size());
        itens << nome;
    }
    ComboBoxImpressoras->SetItems(itens);
    if (!itens.isEmpty()) ComboBoxImpressoras->SetItemIndex(escolhida);
}

QString TF_eDoc::retornarImpressoraEdoc() const {
    if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() > 0) return ComboBoxImpressoras->Text();
    return {};
}

// Writes the preference from the controls and posts it, which stores it in the database through
// AfterPost. With the dataset closed there is nothing to save, and closing the screen simply goes
// on.
void TF_eDoc::salvarPreferenciasImpressao() {
    if (!Q_UsuarioPreferencias->Active()) return;
    // A row still in Insert or Edit is left as it is; Edit is needed again after a post has
    // returned the row to Browse.
    if (Q_UsuarioPreferencias->State() == platform::db::DataSetState::Browse) Q_UsuarioPreferencias->Edit();
    auto f = [&](const char* n) { return Q_UsuarioPreferencias->FieldByName(QString::fromLatin1(n)); };
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        f("UTILIZA_IMPRESSAO_EDOC").SetValue(1);
        // An empty combo does not overwrite the saved printer, since the list may be empty merely
        // because the server parameters were not open.
        if (!ComboBoxImpressoras->Text().isEmpty()) f("IMPRESSORA").SetValue(ComboBoxImpressoras->Text());
    } else {
        f("UTILIZA_IMPRESSAO_EDOC").SetValue(0);
        f("IMPRESSORA").SetValue(QString());
    }
    f("ID_ENTIDADE").SetValue(vIdEntidadeUsuario);
    Q_UsuarioPreferencias->Post();
}

}  // namespace edoc
