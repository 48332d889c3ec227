#include "freight/U_Fretes_CTRC.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "frame/U_Impressao.h"
#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "freight/U_Fretes_CTRC_Impressao.h"
#include "freight/U_Fretes_CTRC_SQL.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace freight {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Fretes_CTRC> F_Fretes_CTRC;

namespace {

const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !");

QString texto(const char* t) { return QString::fromUtf8(t); }

platform::db::Query* consulta(QObject* dono, const char* nome, const char* sql) {
    auto* q = new platform::db::Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(texto(sql));
    return q;
}

CheckBox* caixaSituacao(QWidget* pai, const char* nome, const char* rotulo, const QColor& cor) {
    auto* c = new CheckBox(pai, QString::fromLatin1(nome), QString::fromUtf8(rotulo));
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
    SetFontColor(c, cor);
    return c;
}

platform::db::Database& conexao() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

}  // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Fretes_CTRC"));
    const QString titulo = QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Fretes_CTRC = this;

    Q_Fretes = consulta(this, "Q_Fretes", Q_Fretes_SQL);
    Q_Fretes->CachedUpdates = true;
    upd_Fretes.InsertSQL = texto(Upd_Fretes_Insert_SQL);
    upd_Fretes.ModifySQL = texto(Upd_Fretes_Modify_SQL);
    upd_Fretes.DeleteSQL = texto(Upd_Fretes_Delete_SQL);
    Q_Fretes->UpdateObject = &upd_Fretes;
    Q_Fretes->AfterInsert = [this](DataSet& d) { Q_FretesAfterInsert(d); };
    Q_Fretes->AfterScroll = [this](DataSet& d) { Q_FretesAfterScroll(d); };
    Q_Fretes->BeforePost = [this](DataSet& d) { Q_FretesBeforePost(d); };
    Q_Fretes->AfterOpen = [](DataSet& d) {
        for (const char* c : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
        // The transported goods' weight in kilograms with its three decimals, the volumes whole.
        if (auto* f = d.FindField(QStringLiteral("PESO_FATURA"))) f->DisplayFormat = QStringLiteral(",0.000");
        if (auto* f = d.FindField(QStringLiteral("QTDE_VOLUMES"))) f->DisplayFormat = QStringLiteral(",0");
    };
    DS_Fretes = new DataSource(this, QStringLiteral("DS_Fretes"), Q_Fretes);
    Q_Empresa = consulta(this, "Q_Empresa", Q_Empresa_SQL);
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    Q_Parametros = consulta(this, "Q_Parametros", Q_Parametros_SQL);
    Q_PropriedadeRural = consulta(this, "Q_PropriedadeRural", Q_PropriedadeRural_SQL);
    Q_Verifica_Coligada = consulta(this, "Q_Verifica_Coligada", Q_Verifica_Coligada_SQL);
    Q_Terceiros = consulta(this, "Q_Terceiros", Q_Terceiros_SQL);

    // The toolbar after the base's buttons.
    B_Print->setToolTip(QStringLiteral("Imprime o Frete"));
    B_Visualiza = ToolBar1->AddButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"), QStringLiteral("Visualiza o frete"));
    B_Cancela = ToolBar1->AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancelar"));
    B_Libera = ToolBar1->AddButton(QStringLiteral("B_Libera"), QStringLiteral("&Liberar"));
    SpeedButton1 = ToolBar1->AddButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Manifesto"));
    // The two long captions get wider buttons.
    ToolBar1->ButtonWidth = 140;
    B_ImprimeManifesto = ToolBar1->AddButton(QStringLiteral("B_ImprimeManifesto"), QStringLiteral("&Imprime Manifesto"),
                                             QStringLiteral("Imprime relatório de conferência"));
    B_LiberaEmissao = ToolBar1->AddButton(QStringLiteral("B_LiberaEmissao"), QStringLiteral("Libera&r p/ Emissão"));
    SpeedButton1->setEnabled(false);
    B_ImprimeManifesto->setEnabled(false);
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    B_Libera->OnClick = [this](QObject* s) { B_LiberaClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    B_LiberaEmissao->OnClick = [this](QObject* s) { b_liberar_emissaoClick(s); };
    B_Visualiza->OnClick = [this](QObject* s) { B_PrintClick(s); };
    B_ImprimeManifesto->OnClick = [this](QObject* s) { SpeedButton2Click(s); };

    RDprint1 = new platform::print::DotMatrixPrinter(this);
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    RDprint1->TamanhoQteLinhas = 48;
    RDprint1->TamanhoQteColunas = 100;
    RDprint1->TamanhoQteLPP = platform::print::LinhasPorPolegada::Seis;
    RDprint1->FonteTamanhoPadrao = platform::print::TamanhoFonte::S10cpp;
    RDprint1->TituloRelatorio = QStringLiteral("Emissão dos Fretes");
    RDprint1->TituloSetup = QStringLiteral("Configuração");
    RDprint = new platform::print::DotMatrixPrinter(this);
    RDprint->setObjectName(QStringLiteral("RDprint"));
    RDprint->TamanhoQteLinhas = 51;
    RDprint->TamanhoQteColunas = 170;
    RDprint->FonteTamanhoPadrao = platform::print::TamanhoFonte::S20cpp;
    RDprint->OpcoesPreview.Preview = true;
    RDprint->OpcoesPreview.BotaoImprimir = platform::print::EstadoBotao::Inativo;

    Panel_Filtro = new Panel(Panel_Client, QStringLiteral("Panel_Filtro"));
    Panel::SetAlign(Panel_Filtro, Align::Top);
    Panel_Filtro->resize(900, 64);
    auto* h = new QHBoxLayout(Panel_Filtro);
    h->setContentsMargins(6, 2, 6, 2);
    auto* empresa = new QVBoxLayout;
    empresa->addWidget(new Label(Panel_Filtro, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa")));
    DBLookupComboBox1 = new DBLookupComboBox(Panel_Filtro, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->ListSource = DS_Empresa;
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox1->ListField = QStringLiteral("EMPRESA");
    DBLookupComboBox1->setMinimumWidth(DBLookupComboBox1->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 30);
    empresa->addWidget(DBLookupComboBox1);
    h->addLayout(empresa);
    auto* periodo = new QVBoxLayout;
    periodo->addWidget(new Label(Panel_Filtro, QStringLiteral("Label_Periodo"), QStringLiteral("Periodo")));
    auto* datas = new QHBoxLayout;
    DataInicial = new DateEdit(Panel_Filtro, QStringLiteral("DataInicial"));
    DataFinal = new DateEdit(Panel_Filtro, QStringLiteral("DataFinal"));
    datas->addWidget(DataInicial);
    datas->addWidget(new Label(Panel_Filtro, QStringLiteral("Label_A"), QStringLiteral("a")));
    datas->addWidget(DataFinal);
    periodo->addLayout(datas);
    h->addLayout(periodo);
    GroupBox_Situacao = new GroupBox(Panel_Filtro, QStringLiteral("GroupBox_Situacao"), QStringLiteral("Situação"));
    auto* estados = new QHBoxLayout(GroupBox_Situacao);
    CheckBox_Pendentes = caixaSituacao(GroupBox_Situacao, "CheckBox_Pendentes", "Pendentes", QColor(Qt::blue));
    CheckBox_Impressos = caixaSituacao(GroupBox_Situacao, "CheckBox_Impressos", "Impressos", QColor(Qt::black));
    CheckBox_Cancelados = caixaSituacao(GroupBox_Situacao, "CheckBox_Cancelados", "Cancelados", QColor(Qt::red));
    CheckBox_Pendentes->setChecked(true);
    for (CheckBox* c : {CheckBox_Pendentes, CheckBox_Impressos, CheckBox_Cancelados}) {
        estados->addWidget(c);
        c->OnClick = [this](QObject*) { FiltrarTipo(); };
    }
    h->addWidget(GroupBox_Situacao);
    h->addStretch();
    DBLookupComboBox1->OnChange = [this](QObject*) { FiltrarTipo(); };
    DBLookupComboBox1->OnExit = [this](QObject*) { reabreParametros(); };
    DataFinal->OnExit = [this](QObject*) { FiltrarTipo(); };

    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Fretes);
    DBGrid1->ReadOnly = true;
    DBGrid1->SetMultiSelect(true);
    Panel::SetAlign(DBGrid1, Align::Client);
    AddColumns(DBGrid1, {{.Caption = "Número", .FieldName = "NUMERO_CTRC", .Width = 57},
                         {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 78},
                         {.Caption = "Remetente", .FieldName = "NOME_REMETENTE", .Width = 279},
                         {.Caption = "Destinatário", .FieldName = "NOME_DESTINATARIO", .Width = 258},
                         {.Caption = "Peso Frete", .FieldName = "PESO_FRETE", .Width = 70, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 65, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.Caption = "Tipo", .FieldName = "PAGO_PAGAR", .Width = 66},  // "Pago por" whole
                         {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 57}});
    // The key and the state the selection and the colours read.
    AddHiddenColumns(DBGrid1, {"ID_FRETE_CTRC", "SITUACAO"});
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { OnCliqueTitulo(g, c); };
    DBGrid1->OnCellStyle = [this](platform::ui::Grid&, const GridCell& c) { return DBGrid1DrawColumnCell(c); };
    DBGrid1->OnDblClick = [this](QObject*) {
        if (B_Altera->isEnabled()) B_NovoClick(B_Altera);
    };
    Grid = DBGrid1;
    resize(1100, 560);
}

void TF_Fretes_CTRC::FormCreate(QObject* sender) {
    TF_EntryGrid2::FormCreate(sender);
    MainTable = Q_Fretes;
    editar_frete = false;
}

void TF_Fretes_CTRC::FormShow(QObject* sender) {
    TF_EntryGrid2::FormShow(sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    if (!editar_frete) {
        DBLookupComboBox1->SetKeyValue(velmo::RetornaEmpresa());
        const QDate hoje = velmo::RetornaDataServidor().date();
        DataInicial->SetDate(hoje);
        DataFinal->SetDate(hoje);
    }
    reabreParametros();
    B_LiberaEmissao->setVisible(Parametro("UTILIZA_CTE") == 1);
    FiltrarTipo();
}

void TF_Fretes_CTRC::EditaRomaneio(const EditaFretesRomaneio& pedido) {
    editar_frete = true;
    Q_Fretes->Close();
    Q_Fretes->SetSql(texto(Q_Fretes_Romaneio_SQL));
    Q_Fretes->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(pedido.sequencialRomaneio);
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(pedido.codigoEmpresa);
    DataInicial->SetDate(pedido.de);
    DataFinal->SetDate(pedido.ate);
    // Ticked without the refresh of a click: the list opens when the screen is shown.
    for (CheckBox* c : {CheckBox_Pendentes, CheckBox_Impressos, CheckBox_Cancelados}) c->setChecked(true);
}

QVariant TF_Fretes_CTRC::Empresa() const { return DBLookupComboBox1->KeyValue(); }

int TF_Fretes_CTRC::Parametro(const char* coluna) const {
    auto* f = Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FindField(QString::fromLatin1(coluna)) : nullptr;
    return f ? int(f->AsInteger()) : 0;
}

void TF_Fretes_CTRC::reabreParametros() {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("EMPRESA")).setValue(Empresa());
    Q_Parametros->Open();
}

void TF_Fretes_CTRC::FiltrarTipo() {
    Q_Fretes->Close();
    // An unticked state binds a single blank, which no bill's state is.
    const QString branco = QStringLiteral(" ");
    Q_Fretes->ParamByName(QStringLiteral("Pendentes")).setAsString(CheckBox_Pendentes->Checked() ? QStringLiteral("P") : branco);
    Q_Fretes->ParamByName(QStringLiteral("Impressos")).setAsString(CheckBox_Impressos->Checked() ? QStringLiteral("I") : branco);
    Q_Fretes->ParamByName(QStringLiteral("Cancelados")).setAsString(CheckBox_Cancelados->Checked() ? QStringLiteral("C") : branco);
    Q_Fretes->ParamByName(QStringLiteral("EMPRESA")).setValue(Empresa());
    auto dia = [](const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); };
    Q_Fretes->ParamByName(QStringLiteral("DATA_INICIAL")).setValue(dia(DataInicial->Date()));
    Q_Fretes->ParamByName(QStringLiteral("DATA_FINAL")).setValue(dia(DataFinal->Date()));
    Q_Fretes->Open();
}

void TF_Fretes_CTRC::B_NovoClick(QObject* sender) {
    auto detalhe = std::unique_ptr<TF_Fretes_CTRC_Detalhe, void (*)(TF_Fretes_CTRC_Detalhe*)>(
        Form::Create<TF_Fretes_CTRC_Detalhe>(this, this), [](TF_Fretes_CTRC_Detalhe* d) { d->Free(); });
    if (sender == B_Novo) {
        detalhe->NovoRegistro(MainTable);
    } else if (sender == B_Altera) {
        if (Q_Fretes->IsEmpty()) return;
        detalhe->AlteraRegistro(MainTable);
    } else if (sender == B_Exclui) {
        ExcluirFretes();
    }
}

void TF_Fretes_CTRC::B_PrintClick(QObject* sender) {
    // 1. The titles step starts from empty title data, due today.
    for (QString* campo : {&objeto_custo, &observacao, &observacao_receber, &objeto_custo_receber,
                           &especie_cobranca_receber, &empenho_receber})
        campo->clear();
    const QDate hoje = velmo::RetornaDataServidor().date();
    vencimento_pagar = hoje;
    vencimento_receber = hoje;
    // 2. and 3.
    Imprimir = sender == B_Print;
    const std::vector<long long> ids = fretesSelecionados(kSelecione);
    if (ids.empty()) return;
    const QString msgRotina = QStringLiteral(
        "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!");
    const QString rotina = velmo::RetornaConfig(QStringLiteral("imprime_ctrc")).toString().trimmed();
    // A routine that cannot be called is known before anything is generated.
    if (!rotina.isEmpty() && !velmo::ImprimeOuAvisa(msgRotina, [&] { velmo::LocalizaRotinaImpressao(rotina); }))
        return;
    // 4.
    if (Imprimir) {
        classifica(Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsInteger());
        PassoTitulos();
    }
    RDprint1->OpcoesPreview.Preview = !Imprimir;
    RDprint1->OpcoesPreview.BotaoImprimir =
        Imprimir ? platform::print::EstadoBotao::Ativo : platform::print::EstadoBotao::Inativo;
    auto imprime = [&] {
        if (!rotina.isEmpty()) {
            velmo::ImprimeOuAvisa(msgRotina, [&] {
                velmo::ExecutaImpressao(velmo::TipoDocumento::FreteCTRC, rotina, static_cast<void*>(&F_Fretes_CTRC));
            });
            return;
        }
        RDprint1->Abrir();
        try {
            escreveFretes(ids);
        } catch (...) {
            // A half-written job is not printed.
            RDprint1->Abandonar();
            throw;
        }
        RDprint1->Fechar();
    };
    if (!Imprimir) {
        rtl::ScopeExit refresca{[this] { FiltrarTipo(); }};
        imprime();
        return;
    }
    // 5. The documents are made before the paper goes out, undone when it does not, and the bills
    // are marked printed only once the job went out.
    gerados_.clear();
    try {
        GeraNotaFretes(false);
        imprime();
        if (rotina.isEmpty() && !RDprint1->Enviado()) rtl::Abort();
    } catch (...) {
        for (long long id : gerados_)
            platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] { Sql(DesfazerNota_SQL, {{"id_frete_ctrc", id}}).Exec(); });
        FiltrarTipo();
        throw;
    }
    for (long long id : ids)
        platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] { Sql(Impresso_SQL, {{"id_frete_ctrc", id}}).Exec(); });
    FiltrarTipo();
}

void TF_Fretes_CTRC::SpeedButton2Click(QObject*) {
    // The report marks the manifests printed: a change.
    if (NO_Update) Recusa(QStringLiteral("Usuário sem permissão para imprimir o manifesto!"), MsgDlgType::mtWarning);
    if (DBGrid1->SelectedRecords().empty())
        Recusa(QStringLiteral("É necessário selecionar o frete !"), MsgDlgType::mtInformation, DBGrid1);
    const long long id = Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsInteger();
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Empresa());
    const QString cidadeEmpresa = Q_Empresa->FieldByName(QStringLiteral("CIDADE")).AsString();
    platform::db::Query q(this, QStringLiteral("Data_Base"));
    q.SetSql(texto(Q_ConferenciaManifesto_SQL));
    q.ParamByName(QStringLiteral("id_frete_ctrc")).setValue(id);
    q.Open();
    auto& r = *RDprint;
    r.Abrir();
    bool linhas = false;
    try {
        linhas = EscreveRelacaoManifesto(r, q, cidadeEmpresa);
    } catch (...) {
        r.Abandonar();
        throw;
    }
    r.Fechar();
    // Only a report that was made marks its manifests printed.
    if (linhas)
        platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] { Sql(ManifestosImpressos_SQL, {{"id_frete_ctrc", id}}).Exec(); });
}

void TF_Fretes_CTRC::escreveFretes(const std::vector<long long>& ids) {
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Empresa());
    const QString cidadeEmpresa = Q_Empresa->FieldByName(QStringLiteral("CIDADE")).AsString();
    auto propriedade = [this](const char* rural, const char* chave) {
        PropriedadeCTRC p;
        if (Q_Fretes->FieldByName(QString::fromLatin1(rural)).AsInteger() != 1) return p;
        Q_PropriedadeRural->Close();
        Q_PropriedadeRural->ParamByName(QStringLiteral("Propriedade")).setValue(Q_Fretes->FieldByName(QString::fromLatin1(chave)).Value());
        Q_PropriedadeRural->Open();
        if (Q_PropriedadeRural->IsEmpty()) return p;
        auto campo = [this](const char* n) { return Q_PropriedadeRural->FieldByName(QString::fromLatin1(n)).AsString(); };
        p.descricao = campo("Propriedade");
        p.cidade = campo("Cidade");
        p.uf = campo("UF");
        p.inscricao = campo("Inscricao");
        p.cpf = campo("CPF");
        return p;
    };
    bool primeiro = true;
    for (long long id : ids) {
        Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id);
        if (!primeiro) RDprint1->Novapagina();
        primeiro = false;
        const PropriedadeCTRC remetente = propriedade("PROPRIEDADE_RURAL_REMETENTE", "ID_PROPRIEDADE_REMETENTE");
        const PropriedadeCTRC destinatario = propriedade("PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_DESTINATARIO");
        const ValoresCTRC valores = ValoresCTRCDoFrete(
            [this](const QString& c) { return Q_Fretes->FieldByName(c).Value(); }, cidadeEmpresa, remetente, destinatario);
        ImprimeCTRC(*RDprint1, valores);
    }
}

std::vector<long long> TF_Fretes_CTRC::fretesSelecionados(const QString& recusa) {
    std::vector<long long> ids;
    for (int rec : DBGrid1->SelectedRecords()) ids.push_back(DBGrid1->Value(rec, QStringLiteral("ID_FRETE_CTRC")).toLongLong());
    if (ids.empty() && !recusa.isEmpty()) Recusa(recusa, MsgDlgType::mtInformation, DBGrid1);
    return ids;
}

void TF_Fretes_CTRC::ExcluirFretes() {
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    const std::vector<long long> ids = fretesSelecionados(QString());
    // Each bill is deleted and committed on its own: those deleted before a failure stay deleted.
    for (long long id : ids) {
        try {
            platform::db::EmTransacao(conexao(), [&] {
                if (!Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id)) return;
                Q_Fretes->Delete();
                Q_Fretes->ApplyUpdates();
            });
        } catch (...) {
            Q_Fretes->CancelUpdates();
            throw;
        }
        Q_Fretes->CommitUpdates();
    }
}

void TF_Fretes_CTRC::B_CancelaClick(QObject*) {
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar o CTRC ???"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    const std::vector<long long> ids = fretesSelecionados(kSelecione);
    try {
        for (long long id : ids)
            platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] { Sql(CancelaFrete_SQL, {{"id_frete_ctrc", id}}).Exec(); });
    } catch (...) {
        // The bills cancelled before the failure show as cancelled.
        FiltrarTipo();
        throw;
    }
    FiltrarTipo();
}

void TF_Fretes_CTRC::B_LiberaClick(QObject*) {
    const std::vector<long long> ids = fretesSelecionados(kSelecione);
    if (MessageDlg(QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    try {
        // A bill's notes are undone and the bill is pending again together, or neither.
        for (long long id : ids)
            platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] {
                Sql(DesfazerNota_SQL, {{"id_frete_ctrc", id}}).Exec();
                Sql(VoltaPendente_SQL, {{"id_frete_ctrc", id}}).Exec();
            });
    } catch (...) {
        FiltrarTipo();
        throw;
    }
    FiltrarTipo();
}

namespace {

const QString kNaoImpresso = QStringLiteral("O frete não será impresso.");

QString duasLinhas(const char* primeira, const QString& segunda) { return QString::fromUtf8(primeira) + QLatin1Char('\n') + segunda; }

int gerarTituloFreteCtrc() { return velmo::RetornaConfig(QStringLiteral("gerar_titulo_frete_ctrc")).toInt(); }

// A code the clerk typed, as the package takes it; false when it is no whole number.
bool numero(const QString& texto, qint64& valor) {
    bool ok = false;
    valor = texto.trimmed().toLongLong(&ok);
    return ok;
}

QVariant diaDe(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

}  // namespace

void TF_Fretes_CTRC::ClassificaFrete(long long idFreteCtrc) {
    for (platform::db::Query* q : {Q_Verifica_Coligada, Q_Terceiros}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_FRETE_CTRC")).setValue(idFreteCtrc);
        q->Open();
    }
}

bool TF_Fretes_CTRC::Coligada() const { return Q_Verifica_Coligada->Active() && !Q_Verifica_Coligada->IsEmpty(); }
bool TF_Fretes_CTRC::Terceiros() const { return Q_Terceiros->Active() && !Q_Terceiros->IsEmpty(); }

TF_Fretes_CTRC::TitulosFrete TF_Fretes_CTRC::classifica(long long id) {
    ClassificaFrete(id);
    const int gerar = gerarTituloFreteCtrc();
    const bool coligada = Coligada(), terceiros = Terceiros();
    const int incluiPagar = Sql(Q_TitulosFrete_SQL, {{"id_frete_ctrc", id}}).Open().FieldByName(QStringLiteral("INCLUI_TITULO_PAGAR")).AsInteger();
    TitulosFrete t;
    t.id = id;
    t.devidos = coligada || gerar == 1 || terceiros;
    // A nature without a payable gets none, as the dialog shows it.
    t.pagar = (gerar == 1 || coligada) && !terceiros && incluiPagar == 1;
    // The same rule the dialog's check used.
    t.receber = gerar == 1 || terceiros;
    return t;
}

bool TF_Fretes_CTRC::PassoTitulos() {
    if (Q_Fretes->IsEmpty()) return false;
    const long long id = Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsInteger();
    // 1.
    const TitulosFrete t = classifica(id);
    if (!t.devidos) return false;
    // 2. and 6.
    auto dialogo = std::unique_ptr<TF_Fretes_CTRC_Titulo, void (*)(TF_Fretes_CTRC_Titulo*)>(
        Form::Create<TF_Fretes_CTRC_Titulo>(this), [](TF_Fretes_CTRC_Titulo* d) { d->Free(); });
    // 3.
    if (dialogo->ShowModal() != mrOk) Recusa(duasLinhas("Processo Cancelado!", kNaoImpresso), MsgDlgType::mtInformation);
    const int incluiPagar = Sql(Q_TitulosFrete_SQL, {{"id_frete_ctrc", id}}).Open().FieldByName(QStringLiteral("INCLUI_TITULO_PAGAR")).AsInteger();
    // 4.
    if (objeto_custo.trimmed().isEmpty() && Coligada() && incluiPagar == 1)
        Recusa(duasLinhas("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!", kNaoImpresso), MsgDlgType::mtError);
    // 5.
    if (t.receber && especie_cobranca_receber.trimmed().isEmpty())
        Recusa(duasLinhas("Dados para o Titulo a Receber não informados!", kNaoImpresso), MsgDlgType::mtError);
    return true;
}

void TF_Fretes_CTRC::confereGeracao(const std::vector<TitulosFrete>& fretes) {
    bool algum = false, pagar = false, receber = false;
    for (const TitulosFrete& t : fretes) {
        algum = algum || t.devidos;
        pagar = pagar || (t.devidos && t.pagar);
        receber = receber || (t.devidos && t.receber);
    }
    if (!algum) return;
    reabreParametros();
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty() || Q_Parametros->FieldByName(QStringLiteral("FORNECEDOR_TITULO_FRETE")).IsNull())
        RecusaCaixa(duasLinhas("Fornecedor Nota/Título não Configurado!", QStringLiteral("Configure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC")),
                    QStringLiteral("Atenção"), MB_ICONWARNING);
    qint64 n = 0;
    if (pagar) {
        if (!numero(empenho_pagar, n) || n == 0)
            Recusa(duasLinhas("Conta do Título a Pagar/Nota Entrada não informada!", kNaoImpresso), MsgDlgType::mtError);
        if (!objeto_custo.trimmed().isEmpty() && !numero(objeto_custo, n))
            Recusa(duasLinhas("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!", kNaoImpresso), MsgDlgType::mtError);
    }
    if (receber) {
        const bool especie = numero(especie_cobranca_receber, n) && n != 0;
        const bool objeto = objeto_custo_receber.trimmed().isEmpty() || numero(objeto_custo_receber, n);
        const bool conta = empenho_receber.trimmed().isEmpty() || numero(empenho_receber, n);
        if (!especie || !objeto || !conta || !vencimento_receber.isValid())
            Recusa(duasLinhas("Dados para o Titulo a Receber não informados!", kNaoImpresso), MsgDlgType::mtError);
    }
}

void TF_Fretes_CTRC::geraNotas(const std::vector<TitulosFrete>& fretes, bool imprimindo, bool liberando) {
    const int gerar = gerarTituloFreteCtrc();
    gerados_.clear();
    auto comoNumero = [](const QString& texto) -> QVariant {
        qint64 n = 0;
        return numero(texto, n) ? QVariant(n) : QVariant();
    };
    for (const TitulosFrete& t : fretes) {
        Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), t.id);
        const QDateTime agora = velmo::RetornaDataServidor();
        platform::db::Params binds;
        auto bind = [&binds](const char* nome, const QVariant& v) { binds.add(QString::fromLatin1(nome)).setValue(v); };
        bind("id_frete_ctrc", t.id);
        if (t.pagar) {
            bind("objeto_custo_pagar", comoNumero(objeto_custo));
            bind("observacao", observacao);
            bind("vencimento_pagar", gerar != 1 ? QVariant(agora) : diaDe(vencimento_pagar));
        } else {
            bind("objeto_custo_pagar", 0);
            bind("observacao", QString());
            bind("vencimento_pagar", agora);
        }
        if (t.receber) {
            bind("objeto_custo_receber", comoNumero(objeto_custo_receber));
            bind("especie_cobranca_receber", comoNumero(especie_cobranca_receber));
            bind("vencimento_receber", diaDe(vencimento_receber));
            bind("observacao_receber", observacao_receber);
            bind("empenho_receber", comoNumero(empenho_receber));
        } else {
            bind("objeto_custo_receber", 0);
            bind("especie_cobranca_receber", 0);
            bind("vencimento_receber", agora);
            bind("observacao_receber", QString());
            bind("empenho_receber", 0);
        }
        bind("empenho_pagar", t.pagar ? comoNumero(empenho_pagar) : QVariant(0));
        // The bill's documents and its new state are committed together.
        platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] {
            if (t.devidos) Sql(GeraNota_SQL, binds).Exec();
            if (imprimindo) Sql(Impresso_SQL, {{"id_frete_ctrc", t.id}}).Exec();
            if (liberando) Sql(LiberaEmissao_SQL, {{"id_frete_ctrc", t.id}}).Exec();
        });
        if (t.devidos) gerados_.push_back(t.id);
    }
}

void TF_Fretes_CTRC::GeraNotaFretes(bool imprimindo) {
    std::vector<TitulosFrete> fretes;
    for (long long id : fretesSelecionados(QString())) fretes.push_back(classifica(id));
    confereGeracao(fretes);
    try {
        geraNotas(fretes, imprimindo, false);
    } catch (...) {
        FiltrarTipo();
        throw;
    }
}

void TF_Fretes_CTRC::b_liberar_emissaoClick(QObject*) {
    if (B_LiberaEmissao->text() != QStringLiteral("Libera&r p/ Emissão")) return liberaAlteracao();
    if (Q_Fretes->IsEmpty()) return;
    std::vector<long long> ids = fretesSelecionados(QString());
    const long long atual = Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsInteger();
    if (ids.empty()) ids.push_back(atual);
    // 1. Every bill to release is checked before anything is written.
    for (long long id : ids)
        if (Sql(Q_TitulosFrete_SQL, {{"id_frete_ctrc", id}}).Open().FieldByName(QStringLiteral("NOTAS")).AsInteger() == 0) {
            Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id);
            Recusa(QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"),
                   MsgDlgType::mtError);
        }
    // 2. The dialog is shown for the current bill, or for the first one that has titles due.
    std::vector<TitulosFrete> fretes;
    for (long long id : ids) fretes.push_back(classifica(id));
    auto devida = std::find_if(fretes.begin(), fretes.end(), [](const TitulosFrete& t) { return t.devidos; });
    if (devida != fretes.end()) {
        const bool atualDevida = std::any_of(fretes.begin(), fretes.end(), [&](const TitulosFrete& t) { return t.id == atual && t.devidos; });
        Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), atualDevida ? atual : devida->id);
        PassoTitulos();
        confereGeracao(fretes);
    }
    // 3. Each bill released with its own titles, on its own.
    try {
        geraNotas(fretes, false, true);
    } catch (...) {
        FiltrarTipo();
        throw;
    }
    FiltrarTipo();
}

void TF_Fretes_CTRC::liberaAlteracao() {
    // 1.
    const std::vector<long long> ids = fretesSelecionados(kSelecione);
    // 2.
    if (MessageDlg(QStringLiteral("Deseja Liberar o Frete para alteração ???"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // 3.
    try {
        for (long long id : ids) {
            Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id);
            if (Sql(Q_TitulosFrete_SQL, {{"id_frete_ctrc", id}}).Open().FieldByName(QStringLiteral("SITUACAO_CTE")).AsString() ==
                QLatin1String("A")) {
                FiltrarTipo();
                Recusa(QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"), MsgDlgType::mtError);
            }
            platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] {
                Sql(DesfazerNota_SQL, {{"id_frete_ctrc", id}}).Exec();
                Sql(LiberaAlteracao_SQL, {{"id_frete_ctrc", id}}).Exec();
            });
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (...) {
        FiltrarTipo();
        throw;
    }
    // 4.
    FiltrarTipo();
}

void TF_Fretes_CTRC::SpeedButton1Click(QObject*) {
    if (NO_Insert) Recusa(QStringLiteral("Usuário sem permissão para incluir manifesto!"), MsgDlgType::mtWarning);
    fretesSelecionados(QStringLiteral("É necessário selecionar o(s) fretes !"));
    ScreenRegistry::Open(QString::fromLatin1(kManifestoCarga), this,
                         NovoManifestoFretes{Empresa().toLongLong(), Q_Fretes->FieldByName(QStringLiteral("NUMERO_CTRC")).AsInteger()});
}

void TF_Fretes_CTRC::Q_FretesAfterInsert(DataSet& d) {
    auto campo = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    campo("NOTA_PROPRIA").SetValue(1);
    campo("PROPRIEDADE_RURAL_REMETENTE").SetValue(0);
    campo("PROPRIEDADE_RURAL_DESTINATARIO").SetValue(0);
    campo("TIPO_VIAGEM").SetValue(QStringLiteral("I"));
    campo("TIPO_CONHECIMENTO").SetValue(QStringLiteral("N"));
    campo("SITUACAO_CTE").SetValue(QStringLiteral("D"));
    campo("TIPO_SERVICO").SetValue(0);
    campo("TIPO_FRETE").SetValue(QStringLiteral("P"));
    for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL",
                          "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
        campo(c).SetValue(0);
}

void TF_Fretes_CTRC::Q_FretesAfterScroll(DataSet& d) {
    auto texto = [&d](const char* n) { return d.Active() && !d.IsEmpty() ? d.FieldByName(QString::fromLatin1(n)).AsString() : QString(); };
    const QString situacao = texto("SITUACAO");
    const bool pendente = situacao == QLatin1String("P"), impresso = situacao == QLatin1String("I");
    // Every state rule goes with the right its action needs.
    const bool altera = !NO_Update, exclui = !NO_Delete, inclui = !NO_Insert;
    // 1.
    B_Exclui->setEnabled(pendente && exclui);
    Exclui1->setEnabled(B_Exclui->isEnabled());
    // 2.
    if (texto("LIBERADO") != QLatin1String("1")) {
        B_LiberaEmissao->setText(QStringLiteral("Libera&r p/ Emissão"));
        B_LiberaEmissao->setEnabled(altera);
    } else {
        B_LiberaEmissao->setText(QStringLiteral("Libera&r p/ Alteração"));
        B_LiberaEmissao->setEnabled(texto("SITUACAO_CTE") == QLatin1String("D") && altera);
    }
    auto porSituacao = [&] {
        B_Print->setEnabled(pendente && altera);
        B_Libera->setEnabled(!pendente && altera);
        B_Cancela->setEnabled(impresso && altera);
        // A manifest opened is a manifest included; its conference report marks the manifests printed.
        SpeedButton1->setEnabled(impresso && inclui);
        B_ImprimeManifesto->setEnabled(impresso && altera);
    };
    if (Parametro("UTILIZA_CTE") != 1) {
        // 3.
        porSituacao();
        B_Visualiza->setEnabled(true);
    } else {
        // 4.
        B_LiberaEmissao->setEnabled(altera);
        if (Parametro("IDENTIFICACAO_AMBIENTE_CTE") != 1) {
            porSituacao();
        } else {
            for (SpeedButton* b : {B_Visualiza, B_Cancela, B_Libera, SpeedButton1, B_ImprimeManifesto}) b->setEnabled(false);
        }
    }
    Imprime1->setEnabled(B_Print->isEnabled());
}

GridCellStyle TF_Fretes_CTRC::DBGrid1DrawColumnCell(const GridCell& cell) {
    GridCellStyle estilo;
    const QString situacao = DBGrid1->Value(cell.Record, QStringLiteral("SITUACAO")).toString();
    if (cell.Selected) estilo.Text = QColor(Qt::white);
    else if (situacao == QLatin1String("P")) estilo.Text = QColor(Qt::blue);
    else if (situacao == QLatin1String("I")) estilo.Text = QColor(Qt::black);
    else estilo.Text = QColor(Qt::red);
    return estilo;
}

void RegistraFretesCTRC() {
    ScreenDef def{kFretesCTRC, [](Form* dono) { return Form::Create<TF_Fretes_CTRC>(dono); }, ModalRule::Modal, {}};
    def.Takes(&TF_Fretes_CTRC::EditaRomaneio);
    ScreenRegistry::Register(def);
}

}  // namespace freight
