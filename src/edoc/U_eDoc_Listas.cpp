// The document-server panel opened on its lists: the notes of billed loads, one note, or the
// notes of a cattle order; the tick column, the selection buttons and the helpers every action
// uses to find its list and its ticked notes.
#include <QColor>
#include "platform/db/DataSet.h"
#include <QVBoxLayout>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_PainelEDoc_Comum_SQL.h"
#include "edoc/U_eDoc_Nativo_SQL.h"
#include "edoc/U_eDoc_Nativo_TX2_SQL.h"
#include "edoc/U_eDoc_SQL.h"
#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {



}  // namespace

GanchosPainelServidor& GanchosServidor() {
    static GanchosPainelServidor g;
    return g;
}

void TF_eDoc::montaListas() {
    Q_Romaneio = velmo::CriaConsulta(this, "Q_Romaneio", Q_Romaneio_Servidor_SQL);
    Q_Romaneio->CachedUpdates = true;
    Q_NFe = velmo::CriaConsulta(this, "Q_NFe", Q_NFe_SQL);
    Q_NFe->CachedUpdates = true;
    Q_OrdemCompra = velmo::CriaConsulta(this, "Q_OrdemCompra", Q_OrdemCompra_SQL);
    Q_OrdemCompra->CachedUpdates = true;
    Q_NotasDestinadas = velmo::CriaConsulta(this, "Q_NotasDestinadas", Q_NotasDestinadas_SQL);
    Q_ParametrosVendas = velmo::CriaConsulta(this, "Q_ParametrosVendas", Q_ParametrosVendas_SQL);
    Q_NFeSelecionada = velmo::CriaConsulta(this, "Q_NFeSelecionada", Q_NFeSelecionada_Servidor_SQL);
    // The send writes each note's numbering back into it; the cancellation dialog edits its
    // working columns in memory only.
    Q_NFeSelecionada->CachedUpdates = true;
    Q_NFe->AfterOpen = [this](DataSet& d) { Q_NFeAfterOpen(d); };
    Q_OrdemCompra->AfterOpen = [this](DataSet& d) { Q_NFeAfterOpen(d); };
    Q_Romaneio->AfterOpen = [this](DataSet& d) { Q_RomaneioAfterOpen(d); };
    DS_Romaneio = new DataSource(this, QStringLiteral("DS_Romaneio"), Q_Romaneio);
    DS_NFe = new DataSource(this, QStringLiteral("DS_NFe"), Q_NFe);
    DS_OrdemCompra = new DataSource(this, QStringLiteral("DS_OrdemCompra"), Q_OrdemCompra);
    DS_NotasDestinadas = new DataSource(this, QStringLiteral("DS_NotasDestinadas"), Q_NotasDestinadas);

    DBTVRomaneio = gradeRomaneio(TabSheetRomaneio, DS_Romaneio);
    DBGridNFe = gradeNFe(TabSheetNFe, DS_NFe);
    montaGrupoCancelamento(*this);
    DBTVOrdemCompra = gradeOrdemCompra(TabSheetOrdemCompra, DS_OrdemCompra);
    DBGridDFe = gradeDFe(TabSheetNotasDestinadas, DS_NotasDestinadas);
    // The DFe tab shows only for an imported supplier note.
    TabSheetNotasDestinadas->SetTabVisible(false);

}

void TF_eDoc::Q_NFeAfterOpen(DataSet& d) { formatarListaNotas(d); }

void TF_eDoc::Q_RomaneioAfterOpen(DataSet& d) {
    // The load the list opens on is the one already followed: its scroll looks nothing up again.
    v_sequencial_romaneio_selecionado = formatarListaRomaneio(d);
}

// ---- the active list -------------------------------------------------------------------------

Query* TF_eDoc::retornarQueryAtiva() {
    return static_cast<Query*>(listaAtiva({Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe, Q_MDFe}, Q_NotasDestinadas, vIdentificador));
}

int TF_eDoc::empresaAtiva() {
    Query* q = retornarQueryAtiva();
    return q ? int(q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()) : vCodigoEmpresa;
}

void TF_eDoc::abrirParametros() { reabrirLista(*servidor.Q_Parametros, "codigo_empresa", empresaAtiva()); }

Grid* TF_eDoc::gridAtiva(Grid* outra) {
    if (TabSheetNFe->TabVisible()) return nullptr;
    if (TabSheetOrdemCompra->TabVisible()) return DBTVOrdemCompra;
    if (TabSheetRomaneio->TabVisible()) return DBTVRomaneio;
    return outra;
}

void TF_eDoc::remarcarSelecao(DataSet& notas) {
    try {
        Query* q = retornarQueryAtiva();
        if (!q) return;
        reabrirComSelecao(*q, notas, QStringLiteral("ID_NOTA_FISCAL"));
        if (TabSheetNFe->TabVisible() && platform::db::TemLinhas(q) && q->FieldByName(QStringLiteral("SEL")).AsInteger() == 1 &&
            q->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C"))
            GroupCancelamento->show();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionMessage(e), clBlack);
    }
}

int TF_eDoc::retornarTipoDocumentoNota(long long id) {
    return int(Sql(TipoDocumentoNota_SQL, {{"id_nota", id}}).Value().toLongLong());
}

QString TF_eDoc::retornarModeloNota(long long id_nota) {
    const QString modelo = Sql(ModeloDocumentoNota_SQL, {{"id_nota", id_nota}}).Value().toString();
    return modelo.isEmpty() ? QStringLiteral("55") : modelo;
}

TRetornoManager TF_eDoc::consultarNFePorChave(const QString& chave, long long id) {
    const QString resposta = servidor.get(
        QStringLiteral("/VoruzizEROVad/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                       "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=") +
        TClienteServidorEdoc::codifica(chave));
    const TAbaRetorno aba = PaginaVisivel(TabSheetMDFe) ? TAbaRetorno::MDFe
                            : PaginaVisivel(TabSheetCTe) || PaginaVisivel(TabSheetViagem) ? TAbaRetorno::CTe
                            : PaginaVisivel(TabSheetNFSe)                                  ? TAbaRetorno::NFSe
                                                                                           : TAbaRetorno::Outra;
    return lerRetornoConsulta(resposta, id, servidor.delimitador, aba);
}

Query* TF_eDoc::selecionarNFe() {
    // The service-note tab hands its ticked notes, with their titles under key 10.
    const auto servico = [this] { return Q_NFSe ? TNFSeServidor(*this).notasMarcadas() : QList<long long>{}; };
    // The first of the note tabs shown: the load's notes stay the selection while its trip tab is up.
    TabSheet* aba = nullptr;
    for (TabSheet* t : {TabSheetNFe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFSe})
        if (!aba && t->TabVisible()) aba = t;
    return selecionarNotasAba({aba, TabSheetNFe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFSe, Q_NFe,
                               DBTVOrdemCompra, DBTVRomaneio, &V_QtdeReentradaSelecionado, servico, Q_NFeSelecionada});
}

// ---- selection buttons ---------------------------------------------------------------------

void TF_eDoc::marcarTodosRomaneio(bool marcar) {
    marcarLista(*Q_Romaneio, *DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), marcar ? Marcacao::Todos : Marcacao::Nenhum, true);
}
void TF_eDoc::inverterSelecaoRomaneio() { marcarLista(*Q_Romaneio, *DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), Marcacao::Inverter, true); }
void TF_eDoc::marcarTodosOrdemCompra(bool marcar) {
    marcarLista(*Q_OrdemCompra, *DBTVOrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"), marcar ? Marcacao::Todos : Marcacao::Nenhum, false);
}
void TF_eDoc::inverterSelecaoOrdemCompra() {
    marcarLista(*Q_OrdemCompra, *DBTVOrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"), Marcacao::Inverter, false);
}
void TF_eDoc::marcarTodosViagem(bool marcar) {
    if (Q_Viagem && cxGridDBTViagem)
        marcarLista(*Q_Viagem, *cxGridDBTViagem, QStringLiteral("NUMERO_DOCUMENTO"), marcar ? Marcacao::Todos : Marcacao::Nenhum, false);
}
void TF_eDoc::inverterSelecaoViagem() {
    if (Q_Viagem && cxGridDBTViagem) marcarLista(*Q_Viagem, *cxGridDBTViagem, QStringLiteral("NUMERO_DOCUMENTO"), Marcacao::Inverter, false);
}
void TF_eDoc::marcarTodosCTe(bool marcar) {
    if (Q_Cte && cxGridDBTCTeAvulso)
        marcarLista(*Q_Cte, *cxGridDBTCTeAvulso, QStringLiteral("NUMERO_DOCUMENTO"), marcar ? Marcacao::Todos : Marcacao::Nenhum, false);
}
void TF_eDoc::inverterSelecaoCTe() {
    if (Q_Cte && cxGridDBTCTeAvulso) marcarLista(*Q_Cte, *cxGridDBTCTeAvulso, QStringLiteral("NUMERO_DOCUMENTO"), Marcacao::Inverter, false);
}

// The tabs the tick buttons act on, in their order; the MDF-e tab's ticks are its module's.
std::vector<AbaMarcavel> TF_eDoc::abasMarcaveis() {
    const auto par = [](std::function<void(bool)> todos, std::function<void()> inverter) {
        return [todos, inverter](Marcacao m) { m == Marcacao::Inverter ? inverter() : todos(m == Marcacao::Todos); };
    };
    return {
        {TabSheetOrdemCompra, par([this](bool m) { marcarTodosOrdemCompra(m); }, [this] { inverterSelecaoOrdemCompra(); })},
        {TabSheetRomaneio, par([this](bool m) { marcarTodosRomaneio(m); }, [this] { inverterSelecaoRomaneio(); })},
        {TabSheetViagem, par([this](bool m) { marcarTodosViagem(m); }, [this] { inverterSelecaoViagem(); })},
        {TabSheetCTe, par([this](bool m) { marcarTodosCTe(m); }, [this] { inverterSelecaoCTe(); })},
        {TabSheetMDFe, par([this](bool m) { marcarTodosMDFe(*this, m ? 1 : 0); }, [this] { inverterSelecaoMDFe(*this); })},
        abaMarcavelNFSe(*this),
    };
}


// ---- opening -------------------------------------------------------------------------------

bool TF_eDoc::documentoImportado() { return notaImportada(Q_NotasDestinadas, vIdentificador); }

void TF_eDoc::layoutSoImpressao() {
    mostraSoImpressao(*this, *Panel1, *pnlVerificaCertificado, *Pnl_Impressao, *BtnCancelaFormulario);
}

void TF_eDoc::layoutEmissao(int altura) {
    pnlVerificaCertificado->show();
    carregarParametrosEdoc(QVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    carregarMotivosContingencia(servidor.Q_Parametros->Active() && !servidor.Q_Parametros->IsEmpty()
                                    ? servidor.Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString()
                                    : QString());
    Panel1->show();
    Pnl_Impressao->hide();
    resize(width(), altura);
}

namespace {

// The parameter rows of the active list's company and the panel's integration flags.
void abreParametrosVendas(TF_eDoc& p) {
    p.abrirParametros();
    reabrirLista(*p.Q_ParametrosVendas, "CODIGO_EMPRESA", p.empresaAtiva());
    p.utilizaSistemaMonitoramento = p.Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
    p.utilizaIntegracaoSafeTrace = p.Q_ParametrosVendas->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
}

bool utilizaNFe(TF_eDoc& p) { return p.Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() == 1; }

}  // namespace

void TF_eDoc::gerenciarRomaneio() {
    // Key 14 is the caller's hand-over for this entry only: empty on leaving, however it ends.
    rtl::ScopeExit limpa{[this] {
        try {
            velmo::LimpaClausulaIn(14);
        } catch (...) {
        }
        for (Query* q : {Q_Romaneio, Q_NFe, Q_OrdemCompra, Q_NotasDestinadas, Q_ParametrosVendas, Q_NFeSelecionada, servidor.Q_Parametros})
            q->Close();
    }};
    for (TabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetNFe})
        t->SetTabVisible(false);
    TabSheetRomaneio->SetTabVisible(true);
    pcDocumentos->SetActivePage(TabSheetRomaneio);
    btnExportaRomaneioExcel->show();
    btnComprovante->show();
    btnDesfazer->show();
    Panel4->show();
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    abreParametrosVendas(*this);
    if (Q_Romaneio->IsEmpty()) return;
    if (!utilizaNFe(*this)) {
        layoutSoImpressao();
    } else {
        layoutEmissao(600);
    }
    const long long romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    verificarCTeRomaneio(romaneio);
    verificarMDFeViagem(romaneio);
    ShowModal();
    carregarModosNFe();
}

TNFe TF_eDoc::gerenciarNFe(long long id_nota_fiscal) {
    rtl::ScopeExit limpa{[this] { V_ExistGuiaRecolhimento = false; }};
    for (TabSheet* t : {TabSheetNotasDestinadas, TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetRomaneio})
        t->SetTabVisible(false);
    btnExportaRomaneioExcel->hide();
    TabSheetNFe->SetTabVisible(true);
    pcDocumentos->SetActivePage(TabSheetNFe);
    Panel4->hide();
    btnComprovante->show();
    reabrirLista(*Q_NFe, "id_nota_fiscal", id_nota_fiscal);
    if (vIdentificador == QLatin1String(kIdentificadorNotaEntrada)) reabrirLista(*Q_NotasDestinadas, "id_nota_fiscal", id_nota_fiscal);
    abreParametrosVendas(*this);
    if (documentoImportado()) {
        // An imported supplier note: view, print and export only.
        TabSheetNFe->SetTabVisible(false);
        TabSheetNotasDestinadas->SetTabVisible(true);
        pcDocumentos->SetActivePage(TabSheetNotasDestinadas);
        comboModo->setEnabled(false);
        Panel1->show();
        for (QWidget* w : std::initializer_list<QWidget*>{pnlVerificaCertificado, Pnl_Impressao, GroupCancelamento, GroupBoxEdoc, btnEnvia,
                                                         btnResolve, btnComprovante, btnDocumentos, btnTermoCompromisso, btnEncerra,
                                                         btnInutiliza, BtnCertificados, btnCancela, btnReenvia, BtnMonitoramento})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{btnPreview, btnImprime, btnExporta}) w->show();
        const QString especie = Q_NotasDestinadas->FieldByName(QStringLiteral("ESPECIE")).AsString().toUpper();
        if (especie == QLatin1String("NFE")) TabSheetNotasDestinadas->SetCaption(QStringLiteral(" NFe "));
        else if (especie == QLatin1String("CTE")) TabSheetNotasDestinadas->SetCaption(QStringLiteral(" CTe "));
        if (utilizaNFe(*this)) {
            carregarParametrosEdoc(QVariant());
            Pnl_Impressao->hide();
            resize(width(), 531);
        }
        GroupBoxEdoc->hide();
        ShowModal();
    } else if (Q_NFe->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        return {};
    } else {
        GroupCancelamento->setVisible(Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C"));
        lblCancelamento->SetCaption(Q_NFe->FieldByName(QStringLiteral("PROTOCOLO_CANCELAMENTO")).AsString());
        if (!utilizaNFe(*this)) layoutSoImpressao();
        else layoutEmissao(605);
        V_ExistGuiaRecolhimento = false;
        if (Q_NFe->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("FE")) {
            const QVariant ordem = Sql(OrdemCompraDaNota_SQL, {{"SEQUENCIAL_NOTA", Q_NFe->FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).Value()}}).Value();
            if (!ordem.isNull()) V_ExistGuiaRecolhimento = possuiGuiaRecolhimento(ordem.toLongLong(), empresaAtiva());
        }
        ShowModal();
    }
    TNFe resultado;
    if (platform::db::TemLinhas(Q_NFe)) {
        resultado.id_nota = Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        resultado.situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString();
        resultado.descricao_situacao = resultado.situacao;
    }
    return resultado;
}

void TF_eDoc::gerenciarOrdemCompra(long long id_ordem_compra) {
    const FlagsEntrada flags(*this);
    if (!abrirAbaOrdemCompra(*this,
                             {*pcDocumentos,
                         {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetViagem, TabSheetNFe, TabSheetNotasDestinadas},
                         *TabSheetOrdemCompra,
                         *DBTVOrdemCompra,
                         *Q_OrdemCompra,
                         {btnExportaRomaneioExcel, btnComprovante, btnDesfazer}},
                             id_ordem_compra))
        return;
    carregarParametrosEdoc(QVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    carregarMotivosContingencia(servidor.Q_Parametros->Active() && !servidor.Q_Parametros->IsEmpty()
                                    ? servidor.Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString()
                                    : QString());
    V_ValidaSigSifApuracaoFechamentoAbate = apuracaoSigSifFechada(id_ordem_compra);
    V_ExistGuiaRecolhimento = possuiGuiaRecolhimento(id_ordem_compra, Q_OrdemCompra->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    ShowModal();
    carregarModosNFe();
}

void TF_eDoc::verificarCTeRomaneio(long long sequencial_romaneio) {
    if (GanchosServidor().VerificarCTeRomaneio) GanchosServidor().VerificarCTeRomaneio(*this, sequencial_romaneio);
}

void TF_eDoc::verificarMDFeViagem(long long sequencial_romaneio) {
    if (GanchosServidor().VerificarMDFeViagem) GanchosServidor().VerificarMDFeViagem(*this, sequencial_romaneio);
}

// ---- checks of the opening and of the billing date -------------------------------------------

void TF_eDoc::validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, int codigoEmpresa) {
    edoc::validarDataFaturamento(dataFaturamento, dataSaida, codigoEmpresa);
}

void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo) {
    limpaVencimentoCertificado(*lblInfoCertificado, *lblInfoDataCertificado);
    try {
        if (!servidor.Q_Parametros->Active()) abrirParametros();
        Query& par = *servidor.Q_Parametros;
        const auto campo = [&](const char* nome) {
            return par.IsEmpty() ? QString() : par.FieldByName(QString::fromLatin1(nome)).AsString().trimmed();
        };
        const int limite = par.IsEmpty() ? 50 : int(par.FieldByName(QStringLiteral("QTD_DIAS_NOTIFICACAO")).AsInteger());
        // 2. Every value goes encoded: a city or group may hold "&", "#" or blanks.
        const auto enc = [](const QString& v) { return TClienteServidorEdoc::codifica(v); };
        QString caminho = QStringLiteral("/VoruzizEROVad/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
        if (tipo == QLatin1String("nfse")) caminho += QStringLiteral("&nomecidade=") + enc(campo("CIDADE"));
        caminho += QStringLiteral("&Grupo=") + enc(campo("EDOC_GRUPO")) + QStringLiteral("&CNPJ=") + enc(campo("CNPJ"));
        const QString resposta = servidor.get(caminho).trimmed();
        validaException(resposta);
        // 3.
        if (resposta.isEmpty()) {
            lblInfoCertificado->SetCaption(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        // 4. The days are counted by the database; a date it cannot read is an error.
        const QVariant dias = Sql(DiasAteData_SQL, {{"data", resposta}}).Value();
        // 5.
        mostraVencimentoCertificado(*lblInfoCertificado, *lblInfoDataCertificado, resposta, dias.toLongLong(), limite);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The panel opens all the same.
        MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!") + u'\n' +
                       ExceptionMessage(e),
                   MsgDlgType::mtError, mbOK);
    }
}

bool TF_eDoc::possuiGuiaRecolhimento(long long id_ordem_compra, long long codigoEmpresa) {
    return edoc::possuiGuiaRecolhimento(id_ordem_compra, codigoEmpresa);
}

}  // namespace edoc
