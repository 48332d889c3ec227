#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_PainelEDoc_Boletos.h"
#include "platform/db/DataSet.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo_NFSe.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDoc_NFSe.h"
#include "frame/MontagemTela.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_PainelEDoc_Comum_SQL.h"
#include "edoc/U_eDoc_Nativo_SQL.h"
#include "edoc/U_eDoc_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/os/IniText.h"
#include "platform/print/FormulariosPapel.h"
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

GlobalForm<TF_eDoc_Nativo> F_eDoc_Nativo;

GanchosPainelNativo& Ganchos() {
    static GanchosPainelNativo g;
    return g;
}

namespace nativo {




QString leIni(const QString& arquivo, const QString& secao, const QString& chave) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return platform::os::IniText::parse(QString::fromUtf8(f.readAll())).readString(secao, chave, QString());
}

void gravaIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor) {
    platform::os::IniText ini;
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly)) ini = platform::os::IniText::parse(QString::fromUtf8(f.readAll()));
    f.close();
    ini.writeString(secao, chave, valor);
    const QByteArray dados = ini.toText().toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
}

Button* botao(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* texto) {
    auto* b = new Button(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    b->setMinimumWidth(90);
    g->addWidget(b, linha, coluna);
    return b;
}

}  // namespace nativo

using namespace nativo;

TF_eDoc_Nativo::TF_eDoc_Nativo(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_eDoc_Nativo"));
    SetCaption(QStringLiteral("Gerenciador e-Doc"));
    resize(1060, 605);
    montaTela();
    NFCe.lblAmbiente = lblAmbiente;
}

TF_eDoc_Nativo::~TF_eDoc_Nativo() = default;

void TF_eDoc_Nativo::montaTela() {
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);

    // Actions, the print-only panel and the e-document group side by side.
    auto* topo = new QHBoxLayout;
    Panel1 = new Panel(Panel_Client, QStringLiteral("Panel1"));
    auto* g = new QGridLayout(Panel1);
    Label15 = new Label(Panel1, QStringLiteral("Label15"), QStringLiteral("Operações"));
    Label17 = new Label(Panel1, QStringLiteral("Label17"), QStringLiteral("Extras"));
    LblDanfeDacte = new Label(Panel1, QStringLiteral("LblDanfeDacte"), QStringLiteral("DANFE"));
    g->addWidget(Label15, 0, 0, 1, 4);
    btnEnvia = botao(Panel1, g, 1, 0, "btnEnvia", "Envia");
    btnResolve = botao(Panel1, g, 1, 1, "btnResolve", "Resolve");
    btnCancela = botao(Panel1, g, 1, 2, "btnCancela", "Cancela");
    btnInutiliza = botao(Panel1, g, 1, 3, "btnInutiliza", "Inutiliza");
    btnEncerra = botao(Panel1, g, 1, 4, "btnEncerra", "Encerra");
    g->addWidget(LblDanfeDacte, 2, 0, 1, 4);
    btnImprime = botao(Panel1, g, 3, 0, "btnImprime", "Imprime");
    btnPreview = botao(Panel1, g, 3, 1, "btnPreview", "Preview");
    btnReenvia = botao(Panel1, g, 3, 2, "btnReenvia", "Reenvia Email");
    btnExporta = botao(Panel1, g, 3, 3, "btnExporta", "Exporta XML");
    g->addWidget(Label17, 4, 0, 1, 4);
    btnDocumentos = botao(Panel1, g, 5, 0, "btnDocumentos", "Documentos");
    BtnCertificados = botao(Panel1, g, 5, 1, "BtnCertificados", "Certificados");
    btnComprovante = botao(Panel1, g, 5, 2, "btnComprovante", "Comprovantes");
    BtnMonitoramento = botao(Panel1, g, 5, 3, "BtnMonitoramento", "Monitoramento");
    btnTermoCompromisso = botao(Panel1, g, 5, 4, "btnTermoCompromisso", "Termo Compromisso");
    btnObservacoesRomaneio = botao(Panel1, g, 6, 0, "btnObservacoesRomaneio", "Observações");
    btnObservacoesCompraGado = botao(Panel1, g, 6, 1, "btnObservacoesCompraGado", "Observações");
    btnEncerra->hide();
    topo->addWidget(Panel1);

    Pnl_Impressao = new Panel(Panel_Client, QStringLiteral("Pnl_Impressao"));
    auto* gi = new QGridLayout(Pnl_Impressao);
    gi->setContentsMargins(0, 0, 0, 0);
    gi->setVerticalSpacing(2);
    auto* linhaImpressao = new QHBoxLayout;
    gi->addLayout(linhaImpressao, 0, 0, 1, 2);
    montaPainelImpressao(*Pnl_Impressao, *linhaImpressao, *this);
    lblDataCertificado = new Label(Pnl_Impressao, QStringLiteral("lblDataCertificado"), QStringLiteral("Data Certificado"));
    lblInfoDataCertificado = new Label(Pnl_Impressao, QStringLiteral("lblInfoDataCertificado"));
    SetFontColor(lblInfoDataCertificado, QColor(0, 0, 128));
    gi->addWidget(lblDataCertificado, 1, 0);
    gi->addWidget(lblInfoDataCertificado, 1, 1);
    Pnl_Impressao->hide();
    topo->addWidget(Pnl_Impressao);

    GroupBoxEdoc = new GroupBox(Panel_Client, QStringLiteral("GroupBoxEdoc"), QStringLiteral("Gerenciador e-Doc"));
    auto* ge = new QGridLayout(GroupBoxEdoc);
    comboModo = new ComboBox(GroupBoxEdoc, QStringLiteral("comboModo"));
    comboModo->SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SCAN"), QStringLiteral("EPEC")});
    btnAtualizaStatus = new Button(GroupBoxEdoc, QStringLiteral("btnAtualizaStatus"), QStringLiteral("Atualiza"));
    btnAtualizaStatus->setToolTip(QStringLiteral("Consulta e Atualiza Status Serviço"));
    lblAmbiente = new Label(GroupBoxEdoc, QStringLiteral("lblAmbiente"));
    lblSefaz = new Label(GroupBoxEdoc, QStringLiteral("lblSefaz"));
    lblScan = new Label(GroupBoxEdoc, QStringLiteral("lblScan"));
    GroupBoxMotivoContingencia = new GroupBox(GroupBoxEdoc, QStringLiteral("GroupBoxMotivoContingencia"), QStringLiteral("Motivo Contingência"));
    auto* gm = new QHBoxLayout(GroupBoxMotivoContingencia);
    ComboBoxMotivoContingencia = new ComboBox(GroupBoxMotivoContingencia, QStringLiteral("ComboBoxMotivoContingencia"));
    gm->addWidget(ComboBoxMotivoContingencia);
    GroupBoxMotivoContingencia->hide();
    lblImpressoras = new Label(GroupBoxEdoc, QStringLiteral("lblImpressoras"), QStringLiteral("Impressoras"));
    cmbImpressoras = new ComboBox(GroupBoxEdoc, QStringLiteral("cmbImpressoras"));
    cmbImpressoras->setMinimumWidth(200);
    ge->addWidget(comboModo, 0, 0);
    ge->addWidget(btnAtualizaStatus, 0, 1);
    ge->addWidget(lblImpressoras, 0, 2);
    ge->addWidget(cmbImpressoras, 0, 3);
    ge->addWidget(lblAmbiente, 1, 0);
    ge->addWidget(lblSefaz, 1, 1);
    ge->addWidget(lblScan, 1, 2, 1, 2);
    ge->addWidget(GroupBoxMotivoContingencia, 2, 0, 1, 4);
    topo->addWidget(GroupBoxEdoc);
    topo->addStretch(1);
    v->addLayout(topo);

    pnlVerificaCertificado = new Panel(Panel_Client, QStringLiteral("pnlVerificaCertificado"));
    auto* hc = new QHBoxLayout(pnlVerificaCertificado);
    hc->setContentsMargins(2, 2, 2, 2);
    lblInfoCertificado = new Label(pnlVerificaCertificado, QStringLiteral("lblInfoCertificado"));
    lblInfoCertificado->setAlignment(Qt::AlignCenter);
    SetFontColor(lblInfoCertificado, Qt::red);
    QFont negrito = lblInfoCertificado->font();
    negrito.setBold(true);
    lblInfoCertificado->setFont(negrito);
    hc->addWidget(lblInfoCertificado, 1);
    v->addWidget(pnlVerificaCertificado);

    pnlAlerta = new Panel(Panel_Client, QStringLiteral("pnlAlerta"));
    auto* ha = new QHBoxLayout(pnlAlerta);
    lblTextoDocumentosPendentes = new Label(pnlAlerta, QStringLiteral("lblTextoDocumentosPendentes"));
    btnContingencia = new Button(pnlAlerta, QStringLiteral("btnContingencia"), QStringLiteral("Contingência"));
    ha->addWidget(lblTextoDocumentosPendentes, 1);
    ha->addWidget(btnContingencia);
    pnlAlerta->hide();
    v->addWidget(pnlAlerta);

    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    pcDocumentos = PageControl1;
    TabSheetNFe = PageControl1->AddPage(QStringLiteral("TabSheetNFe"), QStringLiteral("NFe"));
    TabSheetCTe = PageControl1->AddPage(QStringLiteral("TabSheetCTe"), QStringLiteral("CTe"));
    TabSheetNFSe = PageControl1->AddPage(QStringLiteral("TabSheetNFSe"), QStringLiteral("NFSe"));
    TabSheetRomaneio = PageControl1->AddPage(QStringLiteral("TabSheetRomaneio"), QStringLiteral("Romaneio"));
    TabSheetOrdemCompra = PageControl1->AddPage(QStringLiteral("TabSheetOrdemCompra"), QStringLiteral("Ordem de Compra"));
    TabSheetViagem = PageControl1->AddPage(QStringLiteral("TabSheetViagem"), QStringLiteral("Viagem"));
    TabSheetMDFe = PageControl1->AddPage(QStringLiteral("TabSheetMDFe"), QStringLiteral("MDFe"));
    TabSheetDFe = PageControl1->AddPage(QStringLiteral("TabSheetDFe"), QStringLiteral(" DFe "));
    PageControl1->setMinimumHeight(170);
    v->addWidget(PageControl1, 3);

    montaSelecaoEProgresso(*this, Panel_Client, *v);
    NFCe.RichProgresso = RichProgresso;
    RichProgresso->setMinimumHeight(48);

    // Datasets.
    Q_NFe = velmo::CriaConsulta(this, "Q_NFe", Q_NFe_SQL);
    Q_NFe->CachedUpdates = true;
    Q_NotasDestinadas = velmo::CriaConsulta(this, "Q_NotasDestinadas", Q_NotasDestinadas_SQL);
    Q_Romaneio = velmo::CriaConsulta(this, "Q_Romaneio", Q_Romaneio_SQL);
    Q_Romaneio->CachedUpdates = true;
    Q_OrdemCompra = velmo::CriaConsulta(this, "Q_OrdemCompra", Q_OrdemCompra_SQL);
    Q_OrdemCompra->CachedUpdates = true;
    Q_NFeSelecionada = velmo::CriaConsulta(this, "Q_NFeSelecionada", Q_NFeSelecionada_Nativo_SQL);
    Q_NFeSelecionada->CachedUpdates = true;
    Q_Parametros = velmo::CriaConsulta(this, "Q_Parametros", Q_Parametros_SQL);
    Q_Parametros->AfterOpen = [this](DataSet& d) { Q_ParametrosAfterOpen(d); };
    Q_ParametrosVendas = velmo::CriaConsulta(this, "Q_ParametrosVendas", Q_ParametrosVendas_SQL);
    Q_UsuarioPreferencias = velmo::CriaConsulta(this, "Q_UsuarioPreferencias", Q_UsuarioPreferencias_SQL);
    Q_UsuarioPreferencias->CachedUpdates = true;
    UPD_UsuarioPreferencias.InsertSQL = QString::fromUtf8(UPD_UsuarioPreferencias_Insert_SQL);
    UPD_UsuarioPreferencias.ModifySQL = QString::fromUtf8(UPD_UsuarioPreferencias_Modify_SQL);
    Q_UsuarioPreferencias->UpdateObject = &UPD_UsuarioPreferencias;
    Q_NFe->AfterOpen = [this](DataSet& d) { Q_NFeAfterOpen(d); };
    Q_Romaneio->AfterOpen = [this](DataSet& d) { Q_RomaneioAfterOpen(d); };
    Q_OrdemCompra->AfterOpen = [](DataSet& d) { d.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00"); };
    Q_UsuarioPreferencias->AfterInsert = [this](DataSet& d) { Q_UsuarioPreferenciasAfterInsert(d); };
    Q_UsuarioPreferencias->AfterPost = [this](DataSet& d) { Q_UsuarioPreferenciasAfterPost(d); };

    Boletos = new BoletosPainel(this, *this, TabSheetRomaneio, Q_Romaneio, Q_NFe);

    DS_NFe = new DataSource(this, QStringLiteral("DS_NFe"), Q_NFe);
    DS_NotasDestinadas = new DataSource(this, QStringLiteral("DS_NotasDestinadas"), Q_NotasDestinadas);
    DS_Romaneio = new DataSource(this, QStringLiteral("DS_Romaneio"), Q_Romaneio);
    DS_OrdemCompra = new DataSource(this, QStringLiteral("DS_OrdemCompra"), Q_OrdemCompra);

    Relatorio = new platform::print::Relatorio(this);
    velmo::MontaRelatorioConferencia(*Relatorio, DanfeConferencia, {});
    // The company's logo is read on the first run only; a logo that cannot be read leaves the
    // picture empty.
    Relatorio->BeforePrint = [this, reabre = Relatorio->BeforePrint](platform::print::Relatorio& r) {
        if (platform::print::BandaRelatorio* cab = r.banda(platform::print::TipoBanda::CabecalhoPagina)) {
            platform::print::ElementoRelatorio* logo = cab->elemento(QStringLiteral("ppImage2"));
            if (logo && !logoConferenciaLido_) {
                logo->imagem = velmo::RetornaLogotipo();
                logo->visivel = !logo->imagem.isNull();
                logoConferenciaLido_ = true;
            }
        }
        if (reabre) reabre(r);
    };

    DBGridNFe = gradeNFe(TabSheetNFe, DS_NFe);
    montaGrupoCancelamento(*this);

    DBGridDFe = gradeDFe(TabSheetDFe, DS_NotasDestinadas);
    DBTVRomaneio = gradeRomaneio(TabSheetRomaneio, DS_Romaneio);
    DBTVOrdemCompra = gradeOrdemCompra(TabSheetOrdemCompra, DS_OrdemCompra);

    // Handlers.
    btnEnvia->OnClick = [this](QObject* s) { btnEnviaClick(s); };
    btnResolve->OnClick = [this](QObject* s) { btnResolveClick(s); };
    btnCancela->OnClick = [this](QObject* s) { btnCancelaClick(s); };
    btnInutiliza->OnClick = [this](QObject* s) { btnInutilizaClick(s); };
    cmbImpressoras->OnCloseUp = [this](QObject* s) { cmbImpressorasCloseUp(s); };
    const auto liga = [this](QWidget* b, GanchosPainelNativo::Acao GanchosPainelNativo::*gancho, bool extras = false) {
        auto acao = [this, gancho, extras](QObject*) { executaAcao([this, gancho] { acaoGanchos(Ganchos().*gancho); }, extras); };
        if (auto* bt = qobject_cast<Button*>(b)) bt->OnClick = acao;
        else if (auto* sb = qobject_cast<SpeedButton*>(b)) sb->OnClick = acao;
    };
    liga(btnImprime, &GanchosPainelNativo::Imprime);
    btnPreview->OnClick = [this](QObject* s) { btnPreviewClick(s); };
    liga(btnDocumentos, &GanchosPainelNativo::Documentos);
    liga(BtnCertificados, &GanchosPainelNativo::Certificados);
    liga(btnComprovante, &GanchosPainelNativo::Comprovantes);
    liga(btnEncerra, &GanchosPainelNativo::Encerra);
    liga(BtnMonitoramento, &GanchosPainelNativo::Monitoramento);
    liga(btnTermoCompromisso, &GanchosPainelNativo::TermoCompromisso);
    liga(btnObservacoesRomaneio, &GanchosPainelNativo::ObservacoesRomaneio);
    liga(btnObservacoesCompraGado, &GanchosPainelNativo::ObservacoesCompraGado);
    liga(btnExportaRomaneioExcel, &GanchosPainelNativo::ExportaRomaneioExcel);
    liga(btnComprovantePy, &GanchosPainelNativo::ComprovantePy);
    liga(btnDocumentosPy, &GanchosPainelNativo::DocumentosPy);
    montaModoEDespacho();
    montaCTe();
    montaExportacao();
}

// ---- creation -------------------------------------------------------------------------------

QString TF_eDoc_Nativo::GetNomeDiretorioTemp() const { return edoc::GetNomeDiretorioTemp(); }

void TF_eDoc_Nativo::FormCreate(QObject* sender) {
    // 1.
    TF_Single_Form5::FormCreate(sender);
    // 3.
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    // 4.
    TabSheetDFe->SetTabVisible(false);
    // 5.
    QStringList impressoras = platform::print::ImpressorasInstaladas();
    if (!impressoras.isEmpty()) impressoras << QString();
    cmbImpressoras->SetItems(impressoras);
    // 6. A value that is no number is the user's: kept in the file, the default used and told.
    const QString config = platform::os::executableFolder() + QStringLiteral("nfeConfig.ini");
    const auto leInteiro = [&](const char* chave, int padrao, bool& vazio) {
        const QString valor = leIni(config, QStringLiteral("NFe"), QString::fromLatin1(chave)).trimmed();
        vazio = valor.isEmpty();
        if (vazio) return padrao;
        bool ok = false;
        const int n = valor.toInt(&ok);
        if (ok) return n;
        MessageDlg(QStringLiteral("Valor inválido em nfeConfig.ini [NFe] %1: %2; usado %3.").arg(QString::fromLatin1(chave), valor).arg(padrao),
                   MsgDlgType::mtWarning, mbOK);
        return padrao;
    };
    bool intervaloVazio = false, tentativasVazio = false;
    FIntervaloConsultaSefaz = leInteiro("IntervaloConsulta", 5000, intervaloVazio);
    FNumeroTentativas = leInteiro("NumeroTentativas", 2, tentativasVazio);
    if (intervaloVazio) gravaIni(config, QStringLiteral("NFe"), QStringLiteral("IntervaloConsulta"), QStringLiteral("5000"));
    if (tentativasVazio) gravaIni(config, QStringLiteral("NFe"), QStringLiteral("NumeroTentativas"), QStringLiteral("2"));
    // 7.
    FNomeImpressora = leIni(GetNomeDiretorioTemp() + QStringLiteral("eDOC.ini"), QStringLiteral("NFe"), QStringLiteral("Printer"));
    // 8.
    selecionarImpressoraLista();
}

void TF_eDoc_Nativo::Q_ParametrosAfterOpen(DataSet& d) {
    Caminho_RTM = d.IsEmpty() ? QString() : d.FieldByName(QStringLiteral("ARQUIVO_RTM")).AsString();
    if (Caminho_RTM.isEmpty()) {
        const QString modelos = spdNFe ? spdNFe->GetDiretorioTemplates() : platform::fiscal::TspdNFe().GetDiretorioTemplates();
        Caminho_RTM = QDir(modelos).filePath(QStringLiteral("Danfe/retrato.rtm"));
    }
}

void TF_eDoc_Nativo::selecionarImpressoraLista() {
    cmbImpressoras->SetItemIndex(-1);
    const QStringList itens = cmbImpressoras->Items();
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i] == FNomeImpressora) cmbImpressoras->SetItemIndex(i);
}

platform::fiscal::TspdNFCe& TF_eDoc_Nativo::ComponenteNFCe(long long codigoEmpresa) {
    if (auto* c = nfcePorEmpresa_.value(codigoEmpresa)) return *c;
    auto c = std::make_unique<platform::fiscal::TspdNFCe>();
    c->Delimitador = delimitador.isEmpty() ? QStringLiteral("|") : delimitador;
    // A company without e-document parameters keeps a component without certificate: its calls
    // answer the set-up failure.
    if (!Sql(QString::fromUtf8(ParametrosFabrica_SQL)).Bind("CODIGO_EMPRESA", codigoEmpresa).Open().IsEmpty()) c->CarregarEmpresa(codigoEmpresa);
    auto* p = c.get();
    componentesNFCe_.push_back(std::move(c));
    nfcePorEmpresa_.insert(codigoEmpresa, p);
    return *p;
}

platform::fiscal::TspdNFCe& TF_eDoc_Nativo::AdotaComponenteNFCe(long long codigoEmpresa, std::unique_ptr<platform::fiscal::TspdNFCe> c) {
    auto* p = c.get();
    componentesNFCe_.push_back(std::move(c));
    nfcePorEmpresa_.insert(codigoEmpresa, p);
    return *p;
}

// ---- the interface --------------------------------------------------------------------------

void TF_eDoc_Nativo::parametroControleDataFaturamento(int p, const QString& data, int empresa) {
    vParametroDataFaturamento = p;
    vDataFaturamento = data;
    vCodigoEmpresa = empresa;
}

void TF_eDoc_Nativo::fncSetIdentificador(const QString& pIdentificador) { vIdentificador = pIdentificador; }
void TF_eDoc_Nativo::fncSetEmitenteCTe(long long pEmitente) { FEmitente_CTe = pEmitente; }
void TF_eDoc_Nativo::parametroControleCTe(long long vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }

// The MDF-e side is U_eDoc_MDFe, the NFS-e side U_eDoc_Nativo_NFSe (the CT-e side: U_eDoc_Nativo_CTe).
void TF_eDoc_Nativo::gerenciarMDFe() { edoc::gerenciarMDFe(*this); }
void TF_eDoc_Nativo::gerenciarNFSe(long long id_nota_fiscal) { TNFSeNativo(*this).gerenciarNFSe(id_nota_fiscal); }

bool TF_eDoc_Nativo::documentoImportado() { return notaImportada(Q_NotasDestinadas, vIdentificador); }

bool TF_eDoc_Nativo::utilizaNFe(long long codigoEmpresa) {
    return Sql(QString::fromUtf8(UtilizaNFe_SQL)).Bind("CODIGO_EMPRESA", codigoEmpresa).Value().toInt() == 1;
}

void TF_eDoc_Nativo::layoutSoImpressao() {
    mostraSoImpressao(*this, *Panel1, *pnlVerificaCertificado, *Pnl_Impressao, *BtnCancelaFormulario);
}

void TF_eDoc_Nativo::mostraModal() {
    ShowModal();
}

TNFe TF_eDoc_Nativo::gerenciarNFe(long long id_nota_fiscal) {
    // 1.
    for (TabSheet* t : {TabSheetDFe, TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetRomaneio})
        t->SetTabVisible(false);
    btnExportaRomaneioExcel->hide();
    TabSheetNFe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetNFe);
    Panel4->hide();
    btnComprovante->show();
    rtl::ScopeExit limpa{[this] { V_ExistGuiaRecolhimento = false; }};
    // 2.
    reabrirLista(*Q_NFe, "id_nota_fiscal", id_nota_fiscal);
    if (vIdentificador == QLatin1String(kIdentificadorNotaEntrada)) reabrirLista(*Q_NotasDestinadas, "id_nota_fiscal", id_nota_fiscal);
    // 3.
    if (Q_NFe->IsEmpty() && !documentoImportado() && vIdentificador == QLatin1String(kIdentificadorNotaEntrada)) {
        MessageDlg(QStringLiteral("Não foi encontrado nenhum documento eletrônico a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        Close();
        return {};
    }
    // 4.
    FIs_NFCe = platform::db::TemLinhas(Q_NFe) && Q_NFe->FieldByName(QStringLiteral("IS_NFCE")).AsInteger() == 1;
    if (FIs_NFCe) spdNFCe = &ComponenteNFCe(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    // 5.
    if (queryAtiva()) {
        abrirParametros();
        reabrirLista(*Q_ParametrosVendas, "CODIGO_EMPRESA", empresaAtiva());
        utilizaSistemaMonitoramento = Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
        utilizaIntegracaoSafeTrace = Q_ParametrosVendas->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
    }
    TNFe resultado;
    // 6. An imported supplier document: view, print and export only.
    if (documentoImportado()) {
        TabSheetNFe->SetTabVisible(false);
        TabSheetDFe->SetTabVisible(true);
        PageControl1->SetActivePage(TabSheetDFe);
        comboModo->setEnabled(false);
        Panel1->show();
        for (QWidget* w : std::initializer_list<QWidget*>{pnlVerificaCertificado, Pnl_Impressao, GroupCancelamento, GroupBoxEdoc, Label15, Label17,
                                                         btnEnvia, btnResolve, btnComprovante, btnDocumentos, btnTermoCompromisso, btnEncerra,
                                                         btnInutiliza, BtnCertificados, btnCancela, btnReenvia, BtnMonitoramento,
                                                         btnObservacoesRomaneio, btnObservacoesCompraGado})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{btnPreview, btnImprime, btnExporta}) w->show();
        const QString especie = Q_NotasDestinadas->FieldByName(QStringLiteral("ESPECIE")).AsString().toUpper();
        if (especie == QLatin1String("NFE")) {
            LblDanfeDacte->SetCaption(QStringLiteral("DANFE"));
            TabSheetDFe->SetCaption(QStringLiteral(" NFe "));
        } else if (especie == QLatin1String("CTE")) {
            LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
            TabSheetDFe->SetCaption(QStringLiteral(" CTe "));
        }
        LblDanfeDacte->move(14, LblDanfeDacte->y());
        btnImprime->move(11, btnImprime->y());
        btnPreview->move(90, btnPreview->y());
        btnExporta->move(169, btnExporta->y());
        btnExporta->setFixedWidth(75);
        if (utilizaNFe(empresaAtiva())) {
            abrirParametros();
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
            pnlVerificaCertificado->show();
            Pnl_Impressao->hide();
            resize(width(), 531);
        }
        GroupBoxEdoc->hide();
        prepararModoEmissao(FIs_NFCe);
        mostraModal();
    } else if (!Q_NFe->IsEmpty()) {
        // 7. The company's own note.
        GroupCancelamento->setVisible(Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C"));
        if (GroupCancelamento->isVisibleTo(this)) {
            lblCancelamento->SetCaption(Q_NFe->FieldByName(QStringLiteral("PROTOCOLO_CANCELAMENTO")).AsString());
            GroupCancelamento->setMinimumHeight(GroupCancelamento->sizeHint().height());
        }
        if (!utilizaNFe(empresaAtiva())) {
            layoutSoImpressao();
        } else {
            abrirParametros();
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
            pnlVerificaCertificado->show();
            carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
            Panel1->show();
            Pnl_Impressao->hide();
            resize(width(), 605);
        }
        V_ExistGuiaRecolhimento = false;
        if (Q_NFe->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("FE")) {
            const QVariant ordem = Sql(QString::fromUtf8(OrdemCompraDaNota_SQL)).Bind("SEQUENCIAL_NOTA", Q_NFe->FieldByName(QStringLiteral("SEQUENCIAL_NOTA")).Value()).Value();
            if (!ordem.isNull()) V_ExistGuiaRecolhimento = existeGuiaRecolhimento(ordem.toLongLong(), empresaAtiva());
        }
        prepararModoEmissao(FIs_NFCe);
        mostraModal();
    } else {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        return {};
    }
    // 9.
    if (Q_NFe->Active() && !Q_NFe->IsEmpty()) {
        resultado.id_nota = Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        resultado.situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString();
        resultado.descricao_situacao = Q_NFe->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString();
    }
    return resultado;
}

void TF_eDoc_Nativo::gerenciarOrdemCompra(long long id_ordem_compra) {
    // The NFC-e flag belongs to a note's entry.
    FIs_NFCe = false;
    const FlagsEntrada flags(*this);
    if (!abrirAbaOrdemCompra(*this,
                             {*PageControl1,
                              {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetViagem, TabSheetNFe, TabSheetDFe},
                              *TabSheetOrdemCompra,
                              *DBTVOrdemCompra,
                              *Q_OrdemCompra,
                              {btnExportaRomaneioExcel, btnComprovante}},
                             id_ordem_compra))
        return;
    Q_OrdemCompra->First();
    abrirParametros();
    prepararModoEmissao(false);
    carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    V_ValidaSigSifApuracaoFechamentoAbate = fechamentoAbateApurado(id_ordem_compra);
    V_ExistGuiaRecolhimento = existeGuiaRecolhimento(id_ordem_compra, Q_OrdemCompra->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    mostraModal();
    carregarModosEmissaoNFe();
}

void TF_eDoc_Nativo::gerenciarRomaneio() {
    // Key 14 is the caller's hand-over for this entry only: empty on leaving, however it ends.
    rtl::ScopeExit limpa{[] {
        try {
            velmo::LimpaClausulaIn(14);
        } catch (...) {
        }
    }};
    FIs_NFCe = false;
    for (TabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetNFe, TabSheetDFe})
        t->SetTabVisible(false);
    TabSheetRomaneio->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetRomaneio);
    btnExportaRomaneioExcel->show();
    btnComprovante->show();
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    Panel4->show();
    if (Q_Romaneio->IsEmpty()) return;
    abrirParametros();
    reabrirLista(*Q_ParametrosVendas, "CODIGO_EMPRESA", empresaAtiva());
    utilizaSistemaMonitoramento = Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
    utilizaIntegracaoSafeTrace = Q_ParametrosVendas->FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
    if (Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 1) {
        layoutSoImpressao();
    } else {
        pnlVerificaCertificado->show();
        abrirParametros();
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
        carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
        prepararModoEmissao(false);
        Panel1->show();
        Pnl_Impressao->hide();
        resize(width(), 600);
    }
    verificarCTeRomaneio(v_sequencial_romaneio_selecionado);
    verificarMDFeRomaneio();
    mostraModal();
    carregarModosEmissaoNFe();
}

// ---- show -----------------------------------------------------------------------------------

void TF_eDoc_Nativo::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    pnlAlerta->hide();
    pnlAlerta->setEnabled(false);
    carregarPreferenciasUsuario();
    if (documentoImportado()) {
        GroupBoxEdoc->hide();
        return;
    }
    BtnCertificados->setVisible(TabSheetNFe->TabVisible() && platform::db::TemLinhas(Q_NFe) &&
                                Q_NFe->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A") &&
                                Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A"));
    btnDocumentos->setVisible(TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() || TabSheetViagem->TabVisible() ||
                              TabSheetCTe->TabVisible() || TabSheetNFSe->TabVisible());
    btnTermoCompromisso->setVisible(TabSheetRomaneio->TabVisible());
    btnObservacoesRomaneio->setVisible(TabSheetRomaneio->TabVisible());
    btnDesfazer->setVisible(TabSheetRomaneio->TabVisible());
    btnObservacoesCompraGado->setVisible(TabSheetOrdemCompra->TabVisible());
    carregarPreferenciasUsuario();
    btnImprimeNota->setEnabled(true);
    BtnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    // A control without its interval warns and skips the rest of the show.
    try {
        HabilitarControleContingenciaEPEC(true);
    } catch (const rtl::EAbort&) {
        return;
    }
    TrataIndicadoresContingencia(formaEmissaoAtual());
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresaAtiva());
    estiloListaModos();
}

void TF_eDoc_Nativo::Q_NFeAfterOpen(DataSet& d) { formatarListaNotas(d); }
void TF_eDoc_Nativo::Q_RomaneioAfterOpen(DataSet& d) { v_sequencial_romaneio_selecionado = formatarListaRomaneio(d); }

// ---- frame operations -----------------------------------------------------------------------

DataSet* TF_eDoc_Nativo::queryAtiva() {
    return listaAtiva({Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe, Q_MDFe}, Q_NotasDestinadas, vIdentificador);
}

long long TF_eDoc_Nativo::empresaAtiva() {
    DataSet* d = queryAtiva();
    return d ? d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() : 0;
}

void TF_eDoc_Nativo::abrirParametros() { reabrirLista(*Q_Parametros, "codigo_empresa", empresaAtiva()); }

Grid* TF_eDoc_Nativo::gridAtiva(Grid* outra) {
    TabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetNFe) return nullptr;
    if (aba == TabSheetOrdemCompra) return DBTVOrdemCompra;
    if (aba == TabSheetRomaneio) return DBTVRomaneio;
    return outra;
}

Query* TF_eDoc_Nativo::selecionarNFe() {
    // The service-note tab hands its ticked notes, with their titles under key 10.
    const auto servico = [this] { return Q_NFSe ? TNFSeNativo(*this).notasMarcadas() : QList<long long>{}; };
    return selecionarNotasAba({PageControl1->ActivePage(), TabSheetNFe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFSe, Q_NFe,
                               DBTVOrdemCompra, DBTVRomaneio, &V_QtdeReentradaSelecionado, servico, Q_NFeSelecionada});
}

void TF_eDoc_Nativo::exibirLog(const QString& texto, TColor cor) { exibirLinhaLog(*RichProgresso, revisaoLog_, texto, cor); }

bool TF_eDoc_Nativo::validaExceptionSemRetornarExcecao(const QString& resposta) {
    return resposta.toUpper().contains(QLatin1String("EXCEPTION"));
}

void TF_eDoc_Nativo::validaException(const QString& resposta) {
    if (!validaExceptionSemRetornarExcecao(resposta)) return;
    const QString d = delimitador.isEmpty() ? QStringLiteral("|") : delimitador;
    QString resto = resposta;
    const qsizetype primeiro = resto.indexOf(d);
    if (primeiro < 0) throw rtl::Exception(resposta);
    resto = resto.mid(primeiro + d.size());
    const qsizetype segundo = resto.indexOf(d);
    // An answer without its class: the rest is the message.
    if (segundo < 0) throw rtl::Exception(resto);
    const QString classe = resto.left(segundo);
    throw rtl::Exception(classe + u' ' + resto.mid(segundo + d.size()));
}

void TF_eDoc_Nativo::exibirRetorno(const TRetornoManager& r, const QString& documento) {
    const QString curta = documento + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : ") + r.descricaoRetorno;
    const QString codigo = documento + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : Código ") + r.codigoRetorno.trimmed() +
                           QStringLiteral("  ") + r.descricaoRetorno;
    const QString& s = r.situacao;
    const QString& f = r.descricaoFormaEmissao;
    const bool contingencia = f == QLatin1String("FS-DA") || f == QLatin1String("DPEC") || f == QLatin1String("SCAN") || f == QLatin1String("EPEC");
    if ((s == QLatin1String("P") && contingencia) || s == QLatin1String("C")) exibirLog(curta, clGreen);
    else if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G")) exibirLog(codigo, clRed);
    else if (s != QLatin1String("A")) exibirLog(codigo, clBlack);
    else exibirLog(curta, clGreen);
}

void TF_eDoc_Nativo::habilitaBotoes(bool habilitar, bool manterExtras) {
    for (QWidget* b : std::initializer_list<QWidget*>{btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta,
                                                     btnInutiliza, btnEncerra, btnAtualizaStatus, btnObservacoesRomaneio, btnDocumentos,
                                                     btnTermoCompromisso, btnObservacoesCompraGado, btnComprovante, btnDesfazer})
        b->setEnabled(habilitar);
    if (manterExtras)
        for (QWidget* b : std::initializer_list<QWidget*>{btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso, btnObservacoesCompraGado,
                                                         btnComprovante})
            b->setEnabled(true);
}

void TF_eDoc_Nativo::executaAcao(const std::function<void()>& acao, bool manterExtras) {
    if (acaoEmCurso_) return;
    acaoEmCurso_ = true;
    habilitaBotoes(false, manterExtras);
    rtl::ScopeExit fim{[this] {
        acaoEmCurso_ = false;
        habilitaBotoes(true, false);
    }};
    acao();
}

void TF_eDoc_Nativo::acaoGanchos(const GanchosPainelNativo::Acao& gancho) {
    if (!gancho) return ScreenRegistry::NotAvailable();
    gancho(*this);
}

// ---- guards ---------------------------------------------------------------------------------

void TF_eDoc_Nativo::validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaidaNota, long long codigoEmpresa) {
    edoc::validarDataFaturamento(dataFaturamento, dataSaidaNota, codigoEmpresa);
}

void TF_eDoc_Nativo::aplicarDataFaturamentoControlada() {
    edoc::aplicarDataFaturamentoControlada(*Q_Romaneio, vParametroDataFaturamento, vDataFaturamento, vCodigoEmpresa);
}

void TF_eDoc_Nativo::verificarControleAcao() {
    aplicarDataFaturamentoControlada();
    FSemControle = false;
    verificarDataFaturamento();
}

void TF_eDoc_Nativo::verificarDataFaturamento() {
    if (notasDaAbaForaDataFaturamento(*this, TabSheetOrdemCompra, vParametroDataFaturamento, vDataFaturamento, vCodigoEmpresa,
                                      [this] { selecionarNFe(); }))
        FSemControle = true;
}

void TF_eDoc_Nativo::btnEnviaClick(QObject*) {
    executaAcao([this] {
        if (FIs_NFCe) platform::ui::Recusa(QStringLiteral("Atenção! Operação não permitida. O envio de documento NFC-e deve ser feito pelo PDV!"));
        verificarControleAcao();
        if (FSemControle)
            platform::ui::Recusa(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."));
        enviarFacade();
        enviarEmailsRomaneio(*this);
    });
}

void TF_eDoc_Nativo::btnResolveClick(QObject*) {
    executaAcao([this] {
        if (FIs_NFCe) platform::ui::Recusa(QStringLiteral("Atenção! Operação não permitida. Resolver documento NFC-e deve ser feito pelo PDV!"));
        verificarControleAcao();
        if (FSemControle)
            platform::ui::Recusa(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."));
        resolverFacade();
    });
}

void TF_eDoc_Nativo::btnCancelaClick(QObject*) {
    executaAcao([this] {
        verificarControleAcao();
        if (FSemControle)
            platform::ui::Recusa(QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."));
        acaoGanchos(Ganchos().Cancela);
    });
}

void TF_eDoc_Nativo::btnInutilizaClick(QObject*) {
    executaAcao([this] {
        RichProgresso->clear();
        inutilizarFacade();
    });
}

// ---- selection ------------------------------------------------------------------------------

// The tabs the tick buttons act on, in their order; the MDF-e tab's ticks are its module's.
std::vector<AbaMarcavel> TF_eDoc_Nativo::abasMarcaveis() {
    const auto lista = [](Query* q, Grid* g, const char* chave, bool romaneio) {
        return [q, g, chave, romaneio](Marcacao m) {
            if (q && g) marcarLista(*q, *g, QString::fromLatin1(chave), m, romaneio);
        };
    };
    return {
        {TabSheetOrdemCompra, lista(Q_OrdemCompra, DBTVOrdemCompra, "NUMERO_DOCUMENTO", false)},
        {TabSheetRomaneio, lista(Q_Romaneio, DBTVRomaneio, "ID_NOTA_FISCAL", true)},
        {TabSheetViagem, lista(Q_Viagem, cxGridDBTViagem, "NUMERO_DOCUMENTO", false)},
        {TabSheetCTe, lista(Q_Cte, cxGridDBTCTeAvulso, "NUMERO_DOCUMENTO", false)},
        {TabSheetMDFe,
         [this](Marcacao m) {
             if (m == Marcacao::Inverter) inverterSelecaoMDFe(*this);
             else marcarTodosMDFe(*this, m == Marcacao::Todos ? 1 : 0);
         }},
        abaMarcavelNFSe(*this),
    };
}


// ---- checks ---------------------------------------------------------------------------------

bool TF_eDoc_Nativo::abaMDFeAtiva() const { return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe; }
bool TF_eDoc_Nativo::abaNFSeAtiva() const { return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe; }

void TF_eDoc_Nativo::VerificaVencimentoCertificado(const QString& tipo) {
    // 1. The date of a certificate looked at before goes too: a document without one shows none.
    lblInfoCertificado->SetCaption(QString());
    lblInfoDataCertificado->SetCaption(QString());
    SetFontColor(lblInfoDataCertificado, QColor(0, 0, 128));
    try {
        if (!Q_Parametros->Active()) abrirParametros();
        const int limite = Q_Parametros->IsEmpty() ? 50 : Q_Parametros->FieldByName(QStringLiteral("QTD_DIAS_NOTIFICACAO")).AsInteger();
        // 2. An NFC-e note's certificate is that of its own component.
        platform::fiscal::TspdComponente* c = nullptr;
        if (tipo == QLatin1String("nfe")) c = FIs_NFCe && spdNFCe ? static_cast<platform::fiscal::TspdComponente*>(spdNFCe) : spdNFe.get();
        else if (tipo == QLatin1String("cte")) c = spdCTe.get();
        else if (tipo == QLatin1String("mdfe")) c = spdMDFe.get();
        const QString data = c ? c->VencimentoCertificado().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        // 3.
        if (data.isEmpty()) {
            lblInfoCertificado->SetCaption(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        // 4., 5., 6.
        const long long dias = Sql(QString::fromUtf8(DiasVencimentoCertificado_SQL)).Bind("DATA", data).Value().toLongLong();
        mostraVencimentoCertificado(*lblInfoCertificado, *lblInfoDataCertificado, data, dias, limite);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!") +
                       u'\n' + ExceptionMessage(e),
                   MsgDlgType::mtError, mbOK);
    }
}

bool TF_eDoc_Nativo::permiteContingenciaFSDA(long long codigo_empresa) {
    const QVariant v = Sql(QString::fromUtf8(PermiteContingenciaFSDA_SQL)).Bind("CODIGO_EMPRESA", codigo_empresa).Value();
    return v.isNull() || v.toInt() == 1;
}

bool TF_eDoc_Nativo::existeGuiaRecolhimento(long long ordemCompra, long long codigoEmpresa) {
    return possuiGuiaRecolhimento(ordemCompra, codigoEmpresa);
}

void TF_eDoc_Nativo::verificarMDFeRomaneio() {
    const bool tem = platform::db::TemLinhas(Q_Romaneio) &&
                     Sql(QString::fromUtf8(MDFeRomaneio_SQL)).Bind("SEQUENCIAL_ROMANEIO", v_sequencial_romaneio_selecionado).Value().toInt() > 0;
    if (tem) TabSheetMDFe->SetTabVisible(true);
}

// ---- printer and preferences ----------------------------------------------------------------

void TF_eDoc_Nativo::cmbImpressorasCloseUp(QObject*) { GravaImpressoraEdoc(cmbImpressoras->Text()); }

void TF_eDoc_Nativo::GravaImpressoraEdoc(const QString& impressora) {
    FNomeImpressora = impressora;
    gravaIni(GetNomeDiretorioTemp() + QStringLiteral("eDOC.ini"), QStringLiteral("NFe"), QStringLiteral("Printer"), impressora);
}

void TF_eDoc_Nativo::carregarPreferenciasUsuario() {
    const QVariant entidade = Sql(QString::fromUtf8(EntidadeUsuario_SQL)).Value();
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->ParamByName(QStringLiteral("id_entidade")).setValue(entidade);
    Q_UsuarioPreferencias->Open();
    // A user without a row yet starts one.
    if (Q_UsuarioPreferencias->IsEmpty()) {
        Q_UsuarioPreferencias->Insert();
        Q_UsuarioPreferencias->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
    } else {
        Q_UsuarioPreferencias->Edit();
    }
    vIdEntidadeUsuario = entidade;
}

void TF_eDoc_Nativo::Q_UsuarioPreferenciasAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO.SQ_USUARIO_PREFERENCIAS")));
}

void TF_eDoc_Nativo::Q_UsuarioPreferenciasAfterPost(DataSet& d) {
    platform::db::Database* db = d.database();
    if (!db) return;
    platform::db::ConfirmaComOTrabalhoDoChamador(*db, [&d] { d.ApplyUpdates(); });
    d.CommitUpdates();
}

}  // namespace edoc
