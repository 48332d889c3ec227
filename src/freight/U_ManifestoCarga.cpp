/*
 * Lists one company's manifests and hands the current row to the detail form, which edits this
 * same dataset. Each change of company or ticked situation closes and reopens the query through
 * Atualizar, and the dataset's events then set the buttons and fill in new rows. Cancelling,
 * releasing and marking as printed are statements run directly on the database, so the list is
 * read again after them. A request from the freight list sets the company, the mode and the bill
 * number first and only then starts the insert, because the insert event reads them.
 */
#include "freight/U_ManifestoCarga.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "frame/U_VELMO.h"
#include "freight/U_Fretes_CTRC_Impressao.h"
#include "freight/U_Fretes_CTRC_SQL.h"
#include "freight/U_ManifestoCargaDetalhe.h"
#include "freight/U_ManifestoCarga_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace freight {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

platform::ui::GlobalForm<TF_ManifestoCarga> F_ManifestoCarga;

namespace {

QString textoManifesto(const char* t) { return QString::fromUtf8(t); }

platform::db::Database& conexaoManifesto() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

CheckBox* caixaSituacaoManifesto(QWidget* pai, const char* nome, const char* rotulo, const QColor& cor) {
    auto* c = new CheckBox(pai, QString::fromLatin1(nome), QString::fromUtf8(rotulo));
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
    SetFontColor(c, cor);
    return c;
}

}  // namespace

TF_ManifestoCarga::TF_ManifestoCarga(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_ManifestoCarga"));
    const QString titulo = QStringLiteral("Emissão de Manifesto Carga ");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_ManifestoCarga = this;

    Q_ManifestoCarga = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_ManifestoCarga->setObjectName(QStringLiteral("Q_ManifestoCarga"));
    Q_ManifestoCarga->SetSql(textoManifesto(Q_ManifestoCarga_SQL));
    // Posted rows wait in the cache, and the insert, modify and delete texts assigned below are
    // what writes them when the cache is applied.
    Q_ManifestoCarga->CachedUpdates = true;
    upd_ManifestoCarga.InsertSQL = textoManifesto(Upd_ManifestoCarga_Insert_SQL);
    upd_ManifestoCarga.ModifySQL = textoManifesto(Upd_ManifestoCarga_Modify_SQL);
    upd_ManifestoCarga.DeleteSQL = textoManifesto(Upd_ManifestoCarga_Delete_SQL);
    Q_ManifestoCarga->UpdateObject = &upd_ManifestoCarga;
    Q_ManifestoCarga->AfterInsert = [this](DataSet& d) { Q_ManifestoCargaAfterInsert(d); };
    Q_ManifestoCarga->AfterScroll = [this](DataSet& d) { Q_ManifestoCargaAfterScroll(d); };
    // The scroll handler is called here as well, so the buttons also match a list that opens
    // empty. The format is set at each opening, and a result without the column is tolerated.
    Q_ManifestoCarga->AfterOpen = [this](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral(",0.00");
        Q_ManifestoCargaAfterScroll(d);
    };
    Q_ManifestoCarga->BeforePost = [this](DataSet& d) { Q_ManifestoCargaBeforePost(d); };
    DS_ManifestoCarga = new DataSource(this, QStringLiteral("DS_ManifestoCarga"), Q_ManifestoCarga);
    // Serves the company combo and, when printing, the lookup of the company's city.
    Q_Empresa = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SetSql(textoManifesto(Q_Empresa_SQL));
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);

    B_Cancela = ToolBar1->AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancelar"));
    B_Libera = ToolBar1->AddButton(QStringLiteral("B_Libera"), QStringLiteral("&Liberar"));
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    B_Libera->OnClick = [this](QObject* s) { B_LiberaClick(s); };

    // The manifest stationery: 51 lines of 170 columns, 20 cpi by default, printed at once.
    RDprint = new platform::print::DotMatrixPrinter(this);
    RDprint->setObjectName(QStringLiteral("RDprint"));
    RDprint->TamanhoQteLinhas = 51;
    RDprint->TamanhoQteColunas = 170;
    RDprint->TamanhoQteLPP = platform::print::LinhasPorPolegada::Seis;
    RDprint->FonteTamanhoPadrao = platform::print::TamanhoFonte::S20cpp;
    RDprint->OpcoesPreview.Preview = false;

    Panel_Filtro = new Panel(Panel_Client, QStringLiteral("Panel_Filtro"));
    Panel::SetAlign(Panel_Filtro, Align::Top);
    Panel_Filtro->resize(800, 64);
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
    CheckBox_Geradas = caixaSituacaoManifesto(Panel_Filtro, "CheckBox_Geradas", "Geradas", QColor(Qt::blue));
    CheckBox_Impressos = caixaSituacaoManifesto(Panel_Filtro, "CheckBox_Impressos", "Impressos", QColor(Qt::black));
    CheckBox_Cancelados = caixaSituacaoManifesto(Panel_Filtro, "CheckBox_Cancelados", "Cancelados", QColor(Qt::red));
    // Ticked before its OnClick is assigned, so this default cannot start Atualizar while the form
    // is still being built.
    CheckBox_Geradas->setChecked(true);
    for (CheckBox* c : {CheckBox_Geradas, CheckBox_Impressos, CheckBox_Cancelados}) {
        h->addWidget(c);
        c->OnClick = [this](QObject*) { Atualizar(); };
    }
    h->addStretch();
    DBLookupComboBox1->OnChange = [this](QObject*) { Atualizar(); };

    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_ManifestoCarga);
    DBGrid1->ReadOnly = true;
    Panel::SetAlign(DBGrid1, Align::Client);
    AddColumns(DBGrid1, {{.Caption = "Manifesto", .FieldName = "NUMERO_MANIFESTO", .Width = 70},
                         {.Caption = "Número Frete", .FieldName = "NUMERO_CTRC", .Width = 85},
                         {.Caption = "Data Emissão", .FieldName = "DATA_EMISSAO", .Width = 85},
                         {.Caption = "Remetente", .FieldName = "REMETENTE", .Width = 260},
                         {.Caption = "Destinatário", .FieldName = "DESTINATARIO", .Width = 260},
                         {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
    // The cell style reads SITUACAO from the grid by name, so the column has to stay even though
    // the user does not see it.
    AddHiddenColumns(DBGrid1, {"ID_MANIFESTO_CARGA", "SITUACAO"});
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { OnCliqueTitulo(g, c); };
    DBGrid1->OnCellStyle = [this](platform::ui::Grid&, const GridCell& c) { return DBGrid1DrawColumnCell(c); };
    // B_NovoClick does not test any button state itself, so the double click has to ask B_Altera
    // first; otherwise it would open a printed or cancelled manifest for change.
    DBGrid1->OnDblClick = [this](QObject*) {
        if (B_Altera->isEnabled()) B_NovoClick(B_Altera);
    };
    resize(960, 520);
}

void TF_ManifestoCarga::FormCreate(QObject* sender) {
    TF_EntryGrid2::FormCreate(sender);
    // The detail form receives this table and posts into it, which is how the insert and post
    // events of this form also run for edits made there.
    MainTable = Q_ManifestoCarga;
}

// 1.
void TF_ManifestoCarga::FormShow(QObject* sender) {
    TF_EntryGrid2::FormShow(sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    // The combo starts on the user's current company, and its key must be set before Atualizar
    // binds it.
    DBLookupComboBox1->SetKeyValue(velmo::RetornaEmpresa());
    Atualizar();
    // A normal showing ends the freight list's mode. The old bill number may remain in
    // numeroCtrcFrete_, but the insert event ignores it while this flag is false.
    frete = false;
}

QVariant TF_ManifestoCarga::Empresa() const { return DBLookupComboBox1->KeyValue(); }

// Returns 0 for a closed or empty list; the actions take 0 as "no current manifest" and stop.
long long TF_ManifestoCarga::idAtual() const {
    return Q_ManifestoCarga->Active() && !Q_ManifestoCarga->IsEmpty()
               ? Q_ManifestoCarga->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).AsInteger()
               : 0;
}

// 2. An unticked situation binds a blank, which no manifest has.
void TF_ManifestoCarga::Atualizar() {
    // Closed first, since new parameter values only count at the next Open. With Geradas and
    // Cancelados ticked the three situations bind as "G", " " and "C"; with nothing ticked all
    // three are blank and the list is empty.
    Q_ManifestoCarga->Close();
    const QString branco = QStringLiteral(" ");
    Q_ManifestoCarga->ParamByName(QStringLiteral("GERADAS")).setAsString(CheckBox_Geradas->Checked() ? QStringLiteral("G") : branco);
    Q_ManifestoCarga->ParamByName(QStringLiteral("IMPRESSOS")).setAsString(CheckBox_Impressos->Checked() ? QStringLiteral("I") : branco);
    Q_ManifestoCarga->ParamByName(QStringLiteral("CANCELADOS")).setAsString(CheckBox_Cancelados->Checked() ? QStringLiteral("C") : branco);
    Q_ManifestoCarga->ParamByName(QStringLiteral("EMPRESA")).setValue(Empresa());
    Q_ManifestoCarga->Open();
}

// Does by itself what FormShow would do, as the list is not shown on this path. The order counts:
// the company is needed by the detail's bill lookup and by the post, the list must be open to take
// an insert, and the flag and number must be set before B_NovoClick triggers the insert event.
void TF_ManifestoCarga::NovoDoFrete(const NovoManifestoFretes& pedido) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(pedido.codigoEmpresa);
    Atualizar();
    frete = true;
    numeroCtrcFrete_ = pedido.numeroCtrc;
    B_NovoClick(B_Novo);
}

void TF_ManifestoCarga::B_NovoClick(QObject* sender) {
    // One handler serves new, change and delete, and the sender decides. Whatever is neither
    // B_Novo nor B_Altera is taken as a deletion, so a caller in code passes the button itself, as
    // NovoDoFrete and the grid's double click do.
    if (sender == B_Novo) TF_EntryGrid2::B_NovoClick(sender);
    else if (sender == B_Altera) TF_EntryGrid2::B_AlteraClick(sender);
    else TF_EntryGrid2::B_ExcluiClick(sender);
    // The deleter calls Free instead of delete, and the pointer releases the detail on each way
    // out, including the early return on an empty list and an exception.
    auto detalhe = std::unique_ptr<TF_ManifestoCargaDetalhe, void (*)(TF_ManifestoCargaDetalhe*)>(
        Form::Create<TF_ManifestoCargaDetalhe>(this, this), [](TF_ManifestoCargaDetalhe* d) { d->Free(); });
    if (sender == B_Novo) {
        detalhe->NovoRegistro(MainTable);
    } else {
        if (Q_ManifestoCarga->IsEmpty()) return;
        if (sender == B_Altera) detalhe->AlteraRegistro(MainTable);
        else detalhe->ExcluiRegistro(MainTable);
    }
}

// 3. Each state rule goes with the right its action needs.
void TF_ManifestoCarga::Q_ManifestoCargaAfterScroll(DataSet& d) {
    // An empty text stands for no current row and turns all five buttons off. With full rights,
    // "G" enables change, delete, print and cancel; "I" enables release and cancel; "C" enables
    // release only.
    const QString situacao = d.Active() && !d.IsEmpty() ? d.FieldByName(QStringLiteral("SITUACAO")).AsString() : QString();
    const bool vazio = situacao.isEmpty();
    const bool gerado = situacao == QLatin1String("G");
    B_Altera->setEnabled(gerado);
    B_Exclui->setEnabled(gerado && !NO_Delete);
    B_Print->setEnabled(gerado && !NO_Update);
    B_Libera->setEnabled(!vazio && !gerado && !NO_Update);
    B_Cancela->setEnabled(!vazio && situacao != QLatin1String("C") && !NO_Update);
    // The menu items copy the buttons' final state, so they must be set after them.
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

// 4.
GridCellStyle TF_ManifestoCarga::DBGrid1DrawColumnCell(const GridCell& cell) {
    // Selection is tested first, so the selected row is white whatever its situation. The other
    // colours repeat those of the tick boxes, and red takes whatever is neither "G" nor "I".
    GridCellStyle estilo;
    const QString situacao = DBGrid1->Value(cell.Record, QStringLiteral("SITUACAO")).toString();
    if (cell.Selected) estilo.Text = QColor(Qt::white);
    else if (situacao == QLatin1String("G")) estilo.Text = QColor(Qt::blue);
    else if (situacao == QLatin1String("I")) estilo.Text = QColor(Qt::black);
    else estilo.Text = QColor(Qt::red);
    return estilo;
}

// 5.
void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert(DataSet& d) {
    // The key is drawn at insert, not at post, because the detail form opens the manifest's items
    // by it before the row is saved.
    d.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_pec.sq_manifesto_carga")));
    if (frete && numeroCtrcFrete_ != 0) d.FieldByName(QStringLiteral("NUMERO_CTRC")).SetValue(numeroCtrcFrete_);
}

// 6.
void TF_ManifestoCarga::Q_ManifestoCargaBeforePost(DataSet& d) {
    // Only a new row gets these values; a later change keeps its situation, company and issuing
    // user. The company is the combo's at the moment of saving.
    if (d.State() != platform::db::DataSetState::Insert || d.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).IsNull()) return;
    d.FieldByName(QStringLiteral("SITUACAO")).SetValue(QStringLiteral("G"));
    d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
    d.FieldByName(QStringLiteral("USUARIO_EMISSAO")).SetValue(velmo::RetornaUsuario());
}

// 7.
void TF_ManifestoCarga::B_CancelaClick(QObject*) {
    // Set up before any test, so the list is read again on each way out: no row, a "No" to the
    // question, success or an exception.
    rtl::ScopeExit refresca{[this] { Atualizar(); }};
    // The id is taken before the question is shown, and the statement uses that value, not
    // whatever row is current afterwards.
    const long long id = idAtual();
    if (id == 0) return;
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar o MANIFESTO ??"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    platform::db::ConfirmaComOTrabalhoDoChamador(conexaoManifesto(), [&] {
        Sql(CancelaManifesto_SQL, {{"ID_MANIFESTO_CARGA", id}, {"USUARIO", velmo::RetornaUsuario()}}).Exec();
    });
}

// 8.
void TF_ManifestoCarga::B_LiberaClick(QObject*) {
    rtl::ScopeExit refresca{[this] { Atualizar(); }};
    const long long id = idAtual();
    if (id == 0) return;
    if (MessageDlg(QStringLiteral("Deseja Voltar o MANIFESTO para a Situação Gerada ??"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // Needs only the id; unlike the cancellation, no user is passed.
    platform::db::ConfirmaComOTrabalhoDoChamador(conexaoManifesto(), [&] { Sql(LiberaManifesto_SQL, {{"ID_MANIFESTO_CARGA", id}}).Exec(); });
}

// 16. The manifest is marked printed only once a job with rows went out.
void TF_ManifestoCarga::B_PrintClick(QObject* sender) {
    TF_EntryGrid2::B_PrintClick(sender);
    const long long id = idAtual();
    if (id == 0) return;
    // Declared after the id test, so an empty list is not read again, while a failed print still
    // refreshes.
    rtl::ScopeExit refresca{[this] { Atualizar(); }};
    // Moves the company query to the combo's row; without it CIDADE would be that of whichever
    // company is current there.
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Empresa());
    const QString cidadeEmpresa = Q_Empresa->FieldByName(QStringLiteral("CIDADE")).AsString();
    // The rows are found by the manifest's linked bill, not by the manifest's own id.
    Sql linhas(Q_ImpressaoManifesto_SQL, {{"ID_FRETE_CTRC", Q_ManifestoCarga->FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value()}});
    auto& q = linhas.Open();
    auto& r = *RDprint;
    r.Abrir();
    bool escritas = false;
    try {
        escritas = EscreveRelacaoManifesto(r, q, cidadeEmpresa);
    } catch (...) {
        // A job that failed halfway is dropped instead of closed, and the error goes on to the
        // caller; the situation stays as it was.
        r.Abandonar();
        throw;
    }
    r.Fechar();
    // Enviado is asked after Fechar has ended the job. A job without rows or one that was not sent
    // leaves the manifest "G", so it can still be changed and printed.
    if (!escritas || !r.Enviado()) return;
    platform::db::ConfirmaComOTrabalhoDoChamador(conexaoManifesto(), [&] { Sql(ManifestoImpresso_SQL, {{"ID_MANIFESTO_CARGA", id}}).Exec(); });
}

void RegistraManifestoCarga() {
    ScreenDef def{kManifestoCarga, [](Form* dono) { return Form::Create<TF_ManifestoCarga>(dono); }, ModalRule::Modal, {}};
    // Ties the freight list's request to NovoDoFrete, which therefore runs without FormShow before
    // it.
    def.TakesHidden(&TF_ManifestoCarga::NovoDoFrete);
    ScreenRegistry::Register(def);
}

}  // namespace freight
