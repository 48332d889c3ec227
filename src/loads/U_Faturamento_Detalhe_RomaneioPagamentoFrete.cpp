/*
 * Keeps the freight payments of a load: a grid on the load detail lists them, one dialog edits a
 * payment, and two smaller dialogs edit its components and its instalments. The insert events give
 * new rows their keys and the link to their parent, and the post events refuse incomplete rows
 * with a message and an abort. A child row needs a stored parent, so the add paths first save the
 * load or the payment being edited and then return it to editing. When the payment dialog closes,
 * sums read from the database are compared with the contract value, and a mismatch keeps the
 * dialog open. Bank data and the CNPJ displace one another: filling one side clears and disables
 * the other.
 */
#include "loads/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "frame/U_Cadastros.h"
#include "frame/U_VELMO.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Lista.h"
#include "loads/U_Faturamento_Detalhe_RomaneioPagamentoFrete_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace loads {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

// The three buttons of the load detail's grid share this holder. The component and instalment
// dialogs use holders local to the call instead.
GlobalForm<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> F_Faturamento_Detalhe_RomaneioPagamentoFrete;

namespace {

// Statements are decoded as UTF-8, unlike the object and field names, which are plain Latin-1.
QString sqlPagamento(const char* sql) { return QString::fromUtf8(sql); }

// Empty after trimming; a masked text with only its separators counts as empty.
bool branco(const Field& f) {
    if (f.IsNull()) return true;
    // One letter or digit is enough to count as filled. So "0" is filled, while a CNPJ mask left
    // as "  .   .   /    -  " is blank.
    for (QChar c : f.AsString())
        if (c.isLetterOrNumber()) return false;
    return true;
}

// Control does not come back from here, so in a row of checks each one can take for granted that
// the earlier ones passed, and the user sees one message at a time.
[[noreturn]] void recusaPagamento(const char* texto) {
    MessageDlg(QString::fromUtf8(texto), MsgDlgType::mtError, mbOK);
    rtl::Abort();
}

// Without an insert statement the query is a plain read. With one it caches its updates, so posted
// rows wait in memory until ApplyUpdates. The modify and delete statements are looked at only
// together with insert, so the three are passed as a set.
Query* consultaPagamento(QObject* dono, const char* nome, const char* sql, const char* insert = nullptr, const char* modify = nullptr,
                         const char* del = nullptr) {
    auto* q = new Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(sqlPagamento(sql));
    if (insert) {
        auto* u = new platform::db::UpdateSql;
        u->InsertSQL = sqlPagamento(insert);
        u->ModifySQL = sqlPagamento(modify);
        u->DeleteSQL = sqlPagamento(del);
        q->CachedUpdates = true;
        q->UpdateObject = u;
        // The update object has no parent, so its life is tied to the query's. QObject emits
        // destroyed from its own destructor, after the Query part is gone, so the query can still
        // use the object while it is being torn down.
        QObject::connect(q, &QObject::destroyed, [u] { delete u; });
    }
    return q;
}

// Affects the display alone: thousands grouping and two decimals, while the field keeps its value.
// A name the data set lacks is skipped. The open events call this again after each open.
void formataValores(DataSet& d, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (Field* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
}

Label* rotuloPagamento(QWidget* pai, const char* nome, const char* texto) {
    auto* l = new Label(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    // Keeps the layout from squeezing the label below its full caption when the dialog is narrow.
    l->setMinimumWidth(l->sizeHint().width());
    return l;
}

// Add, modify and delete beside a grid.
QVBoxLayout* botoesPagamento(QWidget* pai, std::initializer_list<std::pair<SpeedButton**, const char*>> botoes) {
    auto* b = new QVBoxLayout;
    // The new button is written into the caller's member through the pointer, so the click
    // handlers can be attached only after this function has run.
    for (const auto& [ptr, nome] : botoes) {
        const QString n = QString::fromLatin1(nome);
        // The caption is taken from the object name: "B_ModPagFrete" contains "Mod" and becomes
        // "Alterar". A name with neither "Add" nor "Mod" falls through to the delete caption, so a
        // new kind of button needs its own case.
        const QString texto = n.contains(QLatin1String("Add")) ? QStringLiteral("Incluir")
                            : n.contains(QLatin1String("Mod")) ? QStringLiteral("Alterar") : QStringLiteral("Excluir");
        *ptr = new SpeedButton(pai, n, texto);
        (*ptr)->setFixedWidth(90);
        b->addWidget(*ptr);
    }
    b->addStretch();
    return b;
}

// The caption stays in every language of the translation.
void tituloPagamento(Form* f, const char* titulo) {
    const QString t = QString::fromUtf8(titulo);
    f->setWindowTitle(t);
    f->AddTranslation(QString(), QStringLiteral("Caption"), {t, t, t});
}

const Decimal& tolerancia() {
    // Built from text, because a binary double cannot hold 0.01 exactly and the limit would then
    // be slightly off one cent. It is created once, at the first call.
    static const Decimal centavo = Decimal::fromString(u"0.01");
    return centavo;
}

}  // namespace

// Returns an empty string when the payment may close, otherwise the first message that applies. It
// works on the values passed in and touches neither the screen nor the database; FormClose
// collects the values and shows the message.
QString VerificaFechamentoPagamento(const Decimal& contrato, const Decimal& adiantamento, bool aPrazo, const Decimal& componentes,
                                    long long parcelas, const Decimal& totalParcelas) {
    // Exact decimals: a difference of one cent passes, two do not.
    if ((contrato - componentes).abs() > tolerancia())
        return QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!");
    // For a payment that is not in instalments, the advance, the count and the instalment sum are
    // not looked at.
    if (!aPrazo) return {};
    // The count is tested before the sum. With a contract of 1000.00 and an advance of 1000.00, no
    // instalments at all would satisfy the sum test below.
    if (parcelas <= 0)
        return QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!");
    // Example: contract 1000.00, advance 300.00 and instalments of 699.99 differ by 0.01 and pass;
    // instalments of 699.98 differ by 0.02 and are refused.
    if ((contrato - (totalParcelas + adiantamento)).abs() > tolerancia())
        return QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o Adiantamento "
                              "ser igual ao Valor do Contrato. Por favor, verifique!");
    return {};
}

// ---- the load detail's grid ----------------------------------------------------------------

PagamentoFreteRomaneio::PagamentoFreteRomaneio(TF_Faturamento_Detalhe_Romaneio& tela, QWidget* aba) : QObject(&tela), t_(tela) {
    setObjectName(QStringLiteral("PagamentoFreteRomaneio"));
    // The query is a child of the load detail, not of this object, though its events call back
    // into this object. Both belong to the same form and go with it.
    Q_PagamentoFrete = consultaPagamento(&t_, "Q_PagamentoFrete", Q_PagamentoFrete_SQL, Q_PagamentoFrete_Insert_SQL,
                                         Q_PagamentoFrete_Modify_SQL, Q_PagamentoFrete_Delete_SQL);
    // The events are set before the first open, which comes from AoExibir. An open without
    // BeforeOpen would leave the load key unbound.
    Q_PagamentoFrete->BeforeOpen = [this](DataSet& d) { Q_PagamentoFreteBeforeOpen(d); };
    Q_PagamentoFrete->AfterOpen = [this](DataSet& d) { Q_PagamentoFreteAfterOpen(d); };
    Q_PagamentoFrete->AfterInsert = [this](DataSet& d) { Q_PagamentoFreteAfterInsert(d); };
    Q_PagamentoFrete->BeforePost = [this](DataSet& d) { Q_PagamentoFreteBeforePost(d); };
    Q_PagamentoFrete->BeforeDelete = [this](DataSet& d) { Q_PagamentoFreteBeforeDelete(d); };
    DS_PagamentoFrete = new DataSource(&t_, QStringLiteral("DS_PagamentoFrete"), Q_PagamentoFrete);

    auto* l = new QHBoxLayout(aba);
    l->setContentsMargins(2, 2, 2, 2);
    CXG_PagamentoFreteDBTV = new Grid(aba, QStringLiteral("CXG_PagamentoFreteDBTV"), DS_PagamentoFrete);
    // Changes go through the payment dialog, where the field rules run, so the grid cells take no
    // input.
    CXG_PagamentoFreteDBTV->ReadOnly = true;
    AddColumns(CXG_PagamentoFreteDBTV, {
        {.Caption = "Responsável Pagamento", .FieldName = "FANTASIA", .Width = 260},
        {.Caption = "Tipo Pagamento", .FieldName = "DESC_PAGAMENTO", .Width = 160},
        {.Caption = "Valor Frete", .FieldName = "VALOR_TOTAL_FRETE", .Width = 120, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
    });
    l->addWidget(CXG_PagamentoFreteDBTV, 1);
    l->addLayout(botoesPagamento(aba, {{&B_AddPagFrete, "B_AddPagFrete"}, {&B_ModPagFrete, "B_ModPagFrete"},
                                       {&B_ExcluiPagFrete, "B_ExcluiPagFrete"}}));
    // The handlers are attached after the button column is built, because that call creates the
    // buttons.
    B_AddPagFrete->OnClick = [this](QObject* s) { B_AddPagFreteClick(s); };
    B_ModPagFrete->OnClick = [this](QObject* s) { B_ModPagFreteClick(s); };
    B_ExcluiPagFrete->OnClick = [this](QObject* s) { B_ExcluiPagFreteClick(s); };
    // A double click runs the same handler as the button, so it obeys the button's enabled state
    // and the empty-list check.
    CXG_PagamentoFreteDBTV->OnDblClick = [this](QObject* s) { B_ModPagFreteClick(s); };
}

// The load row is the billing screen's own data set, so that screen must exist whenever the grid
// is used.
DataSet& PagamentoFreteRomaneio::rom() const { return *billing::F_Faturamento->Q_Romaneio; }

// Closing first matters when the list is already open for another load: the following open runs
// BeforeOpen again and binds the key of the current load.
void PagamentoFreteRomaneio::AoExibir() {
    Q_PagamentoFrete->Close();
    Q_PagamentoFrete->Open();
}

void PagamentoFreteRomaneio::Q_PagamentoFreteBeforeOpen(DataSet& d) {
    // The cast holds because this handler is attached to Q_PagamentoFrete, which is a Query.
    static_cast<Query&>(d).ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setValue(rom().FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
}

void PagamentoFreteRomaneio::Q_PagamentoFreteAfterOpen(DataSet& d) {
    formataValores(d, {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"});
    // The mask is left on the field here, and the payment dialog picks it up from there in its
    // FormShow to set up its own edit.
    d.FieldByName(QStringLiteral("CNPJ_EPEF")).EditMask = t_.MASK_CNPJ;
    // With no payment in the list there is nothing to change or delete. The click handlers test
    // for an empty list again, because rows can come and go after the open.
    const bool comPagamento = !d.IsEmpty();
    B_ModPagFrete->setEnabled(comPagamento);
    B_ExcluiPagFrete->setEnabled(comPagamento);
}

void PagamentoFreteRomaneio::Q_PagamentoFreteAfterInsert(DataSet& d) {
    auto f = [&d](const char* nome) -> Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    // The key is drawn at insert, not at post, so that components and instalments can be linked to
    // the payment through idPagamento as soon as it is stored.
    f("ID_ROMANEIO_PAGAMENTO_FRETE").SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE")));
    f("SEQUENCIAL_ROMANEIO").SetValue(rom().FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    // Flags and amounts start at 0 instead of null. A contract value of 0 is refused at post, so
    // the user still has to enter one, while an untouched advance of 0 is a valid amount.
    for (const char* c : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO", "PERMITE_ANTECIPAR_ADIANTAMENTO",
                          "ANTECIPACAO_PARCELA"})
        f(c).SetValue(0);
}

// The checks run from the required fields to the account data and then the contract value. The
// first failure stops the post, so the row stays with the user for correction.
void PagamentoFreteRomaneio::Q_PagamentoFreteBeforePost(DataSet& d) {
    auto f = [&d](const char* nome) -> Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    if (branco(f("ID_RESPONSAVEL_PAGAMENTO"))) recusaPagamento("É necessário informar o Responsável Pagamento. Por favor, verifique!");
    if (branco(f("TIPO_PAGAMENTO"))) recusaPagamento("É necessário informar o Tipo do Pagamento. Por favor, verifique!");
    if (branco(f("VALOR_TOTAL_FRETE"))) recusaPagamento("É necessário informar o Valor Total do Frete. Por favor, verifique!");
    const bool semBanco = branco(f("CODIGO_BANCO")), semAgencia = branco(f("AGENCIA")), semCnpj = branco(f("CNPJ_EPEF"));
    // One way of paying has to be given. A PIX key alone does not pass this test: bank, agency or
    // CNPJ must also be filled.
    if (semBanco && semAgencia && semCnpj) recusaPagamento("É necessário informar o CNPJ da IPEF. Por favor, verifique!");
    // Refused when bank, agency and CNPJ are filled together. The exit handlers of the dialog
    // normally prevent this by clearing the other side.
    if (!semBanco && !semAgencia && !semCnpj)
        recusaPagamento("Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" não forem "
                        "informados. ");
    const bool semPix = branco(f("CHAVE_PIX"));
    // A PIX key stands for bank and agency.
    if (semPix) {
        // A filled CNPJ replaces bank and agency, hence semCnpj in both tests. Without a PIX key
        // and a CNPJ, a bank with no agency is stopped by the second test, and an agency with no
        // bank by this one.
        if (semBanco && semCnpj) recusaPagamento("É obrigatório informar o Código do Banco. Por favor, verifique!");
        if (semAgencia && semCnpj) recusaPagamento("É obrigatório informar a Agência. Por favor, verifique!");
    }
    // The CNPJ route needs the key as well: CNPJ alone is refused, CNPJ with a PIX key goes on to
    // the validity check.
    if (!semCnpj && semPix)
        recusaPagamento("Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\".");
    // A blank CNPJ is legitimate when bank data is given, so its validity is tested only when it
    // is filled.
    if (!semCnpj && !velmo::ValidaCNPJ(f("CNPJ_EPEF").AsString())) recusaPagamento("CNPJ Inválido. Por favor, verifique!");
    // Null is tested apart from zero so that an empty field gets its own message. Zero and
    // negative amounts are refused by the next check.
    if (f("VALOR_CONTRATO").IsNull()) recusaPagamento("É necessário informar o Valor Contrato. Por favor, verifique!");
    if (f("VALOR_CONTRATO").AsDecimal() <= Decimal())
        recusaPagamento("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!");
}

// Components and instalments carry the payment's id, so they are removed before the payment row
// they refer to. The id is read while the row is still current.
void PagamentoFreteRomaneio::Q_PagamentoFreteBeforeDelete(DataSet& d) {
    const QVariant id = d.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).Value();
    for (const char* sql : {Q_ExcluiComponentesPagFrete_SQL, Q_ExcluiParcelasPagFrete_SQL})
        Sql(sqlPagamento(sql)).Bind("ID_ROMANEIO_PAGAMENTO_FRETE", id).Exec();
}

void PagamentoFreteRomaneio::B_AddPagFreteClick(QObject*) {
    // The button state is tested in the handler too, so a direct call does nothing when the button
    // is disabled.
    if (!B_AddPagFrete->isEnabled()) return;
    // The payment refers to a stored load.
    if (rom().Editing()) {
        t_.Grava();
        // The save comes first and the load row then returns to edit, so the user can go on
        // changing the load after the payment dialog closes. A load that was not being edited is
        // left as it is.
        rom().Edit();
    }
    AbreDialogoLista(&t_, F_Faturamento_Detalhe_RomaneioPagamentoFrete, Q_PagamentoFrete, AcaoLista::Novo);
}

void PagamentoFreteRomaneio::B_ModPagFreteClick(QObject*) {
    // A double click on an empty or closed grid also arrives here, hence the tests on the data set
    // besides the button state.
    if (!B_ModPagFrete->isEnabled() || !Q_PagamentoFrete->Active() || Q_PagamentoFrete->IsEmpty()) return;
    AbreDialogoLista(&t_, F_Faturamento_Detalhe_RomaneioPagamentoFrete, Q_PagamentoFrete, AcaoLista::Altera);
}

void PagamentoFreteRomaneio::B_ExcluiPagFreteClick(QObject*) {
    // Deletion goes through the same list routine with its own action. When the row is deleted,
    // BeforeDelete clears its components and instalments.
    if (!B_ExcluiPagFrete->isEnabled() || !Q_PagamentoFrete->Active() || Q_PagamentoFrete->IsEmpty()) return;
    AbreDialogoLista(&t_, F_Faturamento_Detalhe_RomaneioPagamentoFrete, Q_PagamentoFrete, AcaoLista::Exclui);
}

// ---- the payment dialog --------------------------------------------------------------------

TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioPagamentoFrete"));
    tituloPagamento(this, "Detalhes Pagamento de Frete");
    resize(760, 600);
    // The source starts without a data set: the bound controls below need it now, while the
    // payment list is handed over when the dialog is opened.
    DS_Pagamento = new DataSource(this, QStringLiteral("DS_Pagamento"), nullptr);
    ListSource = DS_Pagamento;
    // The two lookup lists are given no update statements, so they are only read. The component
    // and instalment queries further down get all three.
    Q_TipoPagamento = consultaPagamento(this, "Q_TipoPagamento", Q_TipoPagamentoFrete_SQL);
    Q_AntecipacaoParcela = consultaPagamento(this, "Q_AntecipacaoParcela", Q_AntecipacaoParcela_SQL);
    Q_ComponentesPagFrete = consultaPagamento(this, "Q_ComponentesPagFrete", Q_ComponentesPagFrete_SQL, Q_ComponentesPagFrete_Insert_SQL,
                                              Q_ComponentesPagFrete_Modify_SQL, Q_ComponentesPagFrete_Delete_SQL);
    Q_InformacoesPagPrazo = consultaPagamento(this, "Q_InformacoesPagPrazo", Q_InformacoesPagPrazo_SQL, Q_InformacoesPagPrazo_Insert_SQL,
                                              Q_InformacoesPagPrazo_Modify_SQL, Q_InformacoesPagPrazo_Delete_SQL);
    DS_TipoPagamento = new DataSource(this, QStringLiteral("DS_TipoPagamento"), Q_TipoPagamento);
    DS_AntecipacaoParcela = new DataSource(this, QStringLiteral("DS_AntecipacaoParcela"), Q_AntecipacaoParcela);
    DS_ComponentesPagFrete = new DataSource(this, QStringLiteral("DS_ComponentesPagFrete"), Q_ComponentesPagFrete);
    DS_InformacoesPagPrazo = new DataSource(this, QStringLiteral("DS_InformacoesPagPrazo"), Q_InformacoesPagPrazo);
    // The id is bound at each open, so reopening is enough to follow another payment. The two
    // detail queries name the same id differently: ID_PAGAMENTO_FRETE here,
    // ID_ROMANEIO_PAGAMENTO_FRETE for the instalments.
    Q_ComponentesPagFrete->BeforeOpen = [this](DataSet& d) {
        static_cast<Query&>(d).ParamByName(QStringLiteral("ID_PAGAMENTO_FRETE")).setValue(idPagamento());
    };
    Q_InformacoesPagPrazo->BeforeOpen = [this](DataSet& d) {
        static_cast<Query&>(d).ParamByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setValue(idPagamento());
    };
    // The buttons follow the rows found at open, as in the load detail's grid. The add buttons are
    // not touched and work on an empty list.
    Q_ComponentesPagFrete->AfterOpen = [this](DataSet& d) {
        formataValores(d, {"VALOR_COMPONENTE"});
        B_ModCompPag->setEnabled(!d.IsEmpty());
        B_ExcluiCompPag->setEnabled(!d.IsEmpty());
    };
    Q_InformacoesPagPrazo->AfterOpen = [this](DataSet& d) {
        formataValores(d, {"VALOR_PARCELA"});
        B_ModPagPrazo->setEnabled(!d.IsEmpty());
        B_ExcluiPagPrazo->setEnabled(!d.IsEmpty());
    };
    Q_ComponentesPagFrete->AfterInsert = [this](DataSet& d) { Q_ComponentesPagFreteAfterInsert(d); };
    Q_ComponentesPagFrete->BeforePost = [this](DataSet& d) { Q_ComponentesPagFreteBeforePost(d); };
    Q_InformacoesPagPrazo->AfterInsert = [this](DataSet& d) { Q_InformacoesPagPrazoAfterInsert(d); };
    Q_InformacoesPagPrazo->BeforePost = [this](DataSet& d) { Q_InformacoesPagPrazoBeforePost(d); };

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(6, 6, 6, 6);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto numero = [this](const char* nome, const char* campo) {
        return new DBNumberEdit(Panel_Client, QString::fromLatin1(nome), DS_Pagamento, QString::fromLatin1(campo));
    };
    auto edit = [this](const char* nome, const char* campo) {
        return new DBEdit(Panel_Client, QString::fromLatin1(nome), DS_Pagamento, QString::fromLatin1(campo));
    };
    auto lista = [this](const char* nome, const char* campo, DataSource* ds) {
        auto* c = new DBLookupComboBox(Panel_Client, QString::fromLatin1(nome), DS_Pagamento, QString::fromLatin1(campo));
        c->ListSource = ds;
        c->KeyField = QStringLiteral("CODIGO");
        c->ListField = QStringLiteral("DESCRICAO");
        return c;
    };
    // A code that is not in the register leaves neither code nor name behind.
    auto fonte = [this](const char* cadastro, const char* codigo, const char* nome) {
        LookupSource s = velmo::FonteCadastro(cadastro);
        // The register's own lookup is copied into le before describe is replaced, otherwise the
        // wrapper would have nothing to call. The field names are captured as bare pointers, so
        // callers must pass string literals or text that lives as long as the field.
        s.describe = [this, le = s.describe, codigo, nome](long long c) {
            LookupAnswer a = le(c);
            if (!a.found) {
                campo(codigo).Clear();
                campo(nome).Clear();
            }
            return a;
        };
        return s;
    };
    // r is the current layout row. It moves on with the last control of a row, so a label and its
    // field, or two pairs side by side, share one row.
    int r = 0;
    g->addWidget(rotuloPagamento(Panel_Client, "lblResponsavel", "Responsável Pagamento"), r, 0);
    lkResponsavel = new LookupField(Panel_Client, QStringLiteral("lkResponsavel"), fonte("entidade", "ID_RESPONSAVEL_PAGAMENTO", "FANTASIA"),
                                    DS_Pagamento, QStringLiteral("ID_RESPONSAVEL_PAGAMENTO"), QStringLiteral("FANTASIA"));
    // The parts are named first and then fetched into the members, so the rest of the dialog can
    // enable or focus the code box and the search button directly.
    lkResponsavel->NameParts(QStringLiteral("DBEResponsavel"), QStringLiteral("B_Entidade"), QStringLiteral("lblFantasia"));
    DBEResponsavel = lkResponsavel->BoundCode();
    B_Entidade = lkResponsavel->SearchButton();
    g->addWidget(lkResponsavel, r++, 1, 1, 3);
    g->addWidget(rotuloPagamento(Panel_Client, "lblTipoPagamento", "Tipo do Pagamento"), r, 0);
    g->addWidget(DBLK_TipoPagamento = lista("DBLK_TipoPagamento", "TIPO_PAGAMENTO", DS_TipoPagamento), r, 1);
    g->addWidget(rotuloPagamento(Panel_Client, "lblValorTotalFrete", "Valor Total do Frete"), r, 2);
    g->addWidget(DBEValorTotalFrete = numero("DBEValorTotalFrete", "VALOR_TOTAL_FRETE"), r++, 3);
    g->addWidget(rotuloPagamento(Panel_Client, "lblValorContrato", "Valor Contrato"), r, 0);
    g->addWidget(DBEValorContrato = numero("DBEValorContrato", "VALOR_CONTRATO"), r, 1);
    g->addWidget(rotuloPagamento(Panel_Client, "lblValorAdiantamento", "Valor Adiantamento"), r, 2);
    g->addWidget(DBEVALORADIANTAMENTO = numero("DBEVALORADIANTAMENTO", "VALOR_ADIANTAMENTO"), r++, 3);
    g->addWidget(rotuloPagamento(Panel_Client, "lblAntecipacaoParcela", "Antecipação Parcela"), r, 0);
    g->addWidget(DBLK_AntecipacaoParcela = lista("DBLK_AntecipacaoParcela", "ANTECIPACAO_PARCELA", DS_AntecipacaoParcela), r++, 1, 1, 3);
    g->addWidget(rotuloPagamento(Panel_Client, "lblBanco", "Banco"), r, 0);
    lkBanco = new LookupField(Panel_Client, QStringLiteral("lkBanco"), fonte("banco", "CODIGO_BANCO", "NOME_BANCO"), DS_Pagamento,
                              QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME_BANCO"));
    lkBanco->NameParts(QStringLiteral("DBEBanco"), QStringLiteral("B_Banco"), QStringLiteral("lblNomeBanco"));
    DBEBanco = lkBanco->BoundCode();
    B_Banco = lkBanco->SearchButton();
    g->addWidget(lkBanco, r++, 1, 1, 3);
    g->addWidget(rotuloPagamento(Panel_Client, "lblAgencia", "Agencia"), r, 0);
    {
        // Agency and digit share one grid cell through an inner layout, in which the agency takes
        // three parts of the spare width and the digit one.
        auto* h = new QHBoxLayout;
        h->addWidget(DBEAgencia = edit("DBEAgencia", "AGENCIA"), 3);
        h->addWidget(rotuloPagamento(Panel_Client, "lblDigito", "Digito"));
        h->addWidget(DBEDigito = edit("DBEDigito", "DIGITO_AGENCIA"), 1);
        g->addLayout(h, r++, 1);
    }
    g->addWidget(rotuloPagamento(Panel_Client, "lblCNPJ", "CNPJ da IPEF"), r, 0);
    g->addWidget(DBECNPJ = edit("DBECNPJ", "CNPJ_EPEF"), r, 1);
    g->addWidget(rotuloPagamento(Panel_Client, "lblChavePix", "Chave PIX"), r, 2);
    g->addWidget(DBEChavePix = edit("DBEChavePix", "CHAVE_PIX"), r++, 3);
    DBEChavePix->setMaxLength(60);
    chkAltoDesempenho = new DBCheckBox(Panel_Client, QStringLiteral("chkAltoDesempenho"),
                                       QStringLiteral("Operação de Transporte de Alto Desempenho"), DS_Pagamento,
                                       QStringLiteral("TRANSPORTE_ALTO_DESEMPENHO"));
    chkAntecipaAdiantamento = new DBCheckBox(Panel_Client, QStringLiteral("chkAntecipaAdiantamento"),
                                             QStringLiteral("Permite antecipar o Adiantamento"), DS_Pagamento,
                                             QStringLiteral("PERMITE_ANTECIPAR_ADIANTAMENTO"));
    g->addWidget(chkAltoDesempenho, r++, 1, 1, 3);
    g->addWidget(chkAntecipaAdiantamento, r++, 1, 1, 3);
    // The spare width goes to the two field columns; the label columns keep the width of their
    // captions.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    pgcDetalhes = new PageControl(Panel_Client, QStringLiteral("pgcDetalhes"));
    v->addWidget(pgcDetalhes, 1);
    tbsComponentes = pgcDetalhes->AddPage(QStringLiteral("tbsComponentes"), QStringLiteral("Componentes do Pagamento do Frete"));
    tbsParcelas = pgcDetalhes->AddPage(QStringLiteral("tbsParcelas"), QStringLiteral("Informações do Pagamento a Prazo"));
    {
        auto* h = new QHBoxLayout(tbsComponentes);
        CXG_ComponentesDBTV = new Grid(tbsComponentes, QStringLiteral("CXG_ComponentesDBTV"), DS_ComponentesPagFrete);
        CXG_ComponentesDBTV->ReadOnly = true;
        AddColumns(CXG_ComponentesDBTV, {
            {.Caption = "Tipo", .FieldName = "DESC_TIPO_COMPONENTE", .Width = 320},
            {.Caption = "Valor", .FieldName = "VALOR_COMPONENTE", .Width = 120, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        });
        h->addWidget(CXG_ComponentesDBTV, 1);
        h->addLayout(botoesPagamento(tbsComponentes, {{&B_AddCompPag, "B_AddCompPag"}, {&B_ModCompPag, "B_ModCompPag"},
                                                      {&B_ExcluiCompPag, "B_ExcluiCompPag"}}));
    }
    {
        auto* h = new QHBoxLayout(tbsParcelas);
        CXG_InformacoesPagDBTV = new Grid(tbsParcelas, QStringLiteral("CXG_InformacoesPagDBTV"), DS_InformacoesPagPrazo);
        CXG_InformacoesPagDBTV->ReadOnly = true;
        AddColumns(CXG_InformacoesPagDBTV, {
            {.Caption = "Data Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 140},
            {.Caption = "Valor Parcela", .FieldName = "VALOR_PARCELA", .Width = 120, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        });
        h->addWidget(CXG_InformacoesPagDBTV, 1);
        h->addLayout(botoesPagamento(tbsParcelas, {{&B_AddInfoPrazo, "B_AddInfoPrazo"}, {&B_ModPagPrazo, "B_ModPagPrazo"},
                                                   {&B_ExcluiPagPrazo, "B_ExcluiPagPrazo"}}));
    }

    DBLK_TipoPagamento->OnChange = [this](QObject* s) { DBLK_TipoPagamentoCloseUp(s); };
    // The rule runs on change and again on leaving the box. The second run does not repeat the
    // question: after "yes" the instalments are gone, and after "no" the type is back at 1.
    DBLK_TipoPagamento->OnExit = [this](QObject* s) { DBLK_TipoPagamentoCloseUp(s); };
    // The bank rule waits until the lookup has accepted the code, while agency, digit and CNPJ act
    // when the user leaves the box.
    lkBanco->OnAccept = [this](LookupField&) { DBEBancoAceito(DBEBanco); };
    DBEAgencia->OnExit = [this](QObject* s) { DBEAgenciaExit(s); };
    DBEDigito->OnExit = [this](QObject* s) { DBEDigitoExit(s); };
    DBECNPJ->OnExit = [this](QObject* s) { DBECNPJExit(s); };
    DBEVALORADIANTAMENTO->OnExit = [this](QObject* s) { DBEVALORADIANTAMENTOExit(s); };
    B_AddCompPag->OnClick = [this](QObject* s) { B_AddCompPagClick(s); };
    B_ModCompPag->OnClick = [this](QObject* s) { B_ModCompPagClick(s); };
    B_ExcluiCompPag->OnClick = [this](QObject* s) { B_ExcluiCompPagClick(s); };
    B_AddInfoPrazo->OnClick = [this](QObject* s) { B_AddInfoPrazoClick(s); };
    B_ModPagPrazo->OnClick = [this](QObject* s) { B_ModPagPrazoClick(s); };
    B_ExcluiPagPrazo->OnClick = [this](QObject* s) { B_ExcluiPagPrazoClick(s); };
    CXG_ComponentesDBTV->OnDblClick = [this](QObject* s) { B_ModCompPagClick(s); };
    CXG_InformacoesPagDBTV->OnDblClick = [this](QObject* s) { B_ModPagPrazoClick(s); };
}

// Needs a data set in MainTable. Code that may run before one is assigned tests it first, as
// editando and idPagamento do.
Field& TF_Faturamento_Detalhe_RomaneioPagamentoFrete::campo(const char* nome) const {
    return MainTable->FieldByName(QString::fromLatin1(nome));
}

bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::editando() const { return MainTable && MainTable->Editing(); }

// Returns 0 when no payment list is open, so the detail queries can bind it without a test of
// their own.
long long TF_Faturamento_Detalhe_RomaneioPagamentoFrete::idPagamento() const {
    if (!MainTable || !MainTable->Active()) return 0;
    return campo("ID_ROMANEIO_PAGAMENTO_FRETE").AsInteger();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormCreate(QObject* sender) {
    TF_DetailGrid5::FormCreate(sender);
    // The components page is shown first. The instalments page would be a poor start, since it is
    // hidden unless the payment is in instalments.
    pgcDetalhes->SetActivePage(tbsComponentes);
}


void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::reabre(Query* q) {
    q->Close();
    q->Open();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(QObject* sender) {
    // The first field is set before the base class runs its part of the show; the component dialog
    // keeps the same order.
    FirstTabField = DBEResponsavel;
    TF_DetailGrid5::FormShow(sender);
    reabre(Q_TipoPagamento);
    // The check runs before the texts are copied, because a code missing from the register clears
    // both code and name. The descriptions below then show what the row holds afterwards. A blank
    // code is not checked.
    if (!branco(campo("ID_RESPONSAVEL_PAGAMENTO"))) lkResponsavel->Check();
    lkResponsavel->Description()->setText(campo("FANTASIA").AsString());
    lkBanco->Description()->setText(campo("NOME_BANCO").AsString());
    // The mask comes from the list's AfterOpen and is converted to the notation the edit takes.
    // Without one, the edit keeps its own setting.
    if (!campo("CNPJ_EPEF").EditMask.isEmpty())
        DBECNPJ->SetEditMask(TF_Faturamento_Detalhe_Romaneio::MascaraEdicao(campo("CNPJ_EPEF").EditMask));
    reabre(Q_AntecipacaoParcela);
    reabre(Q_ComponentesPagFrete);
    reabre(Q_InformacoesPagPrazo);
    // Runs after the instalments are open, because the rule looks at whether there are rows. A
    // payment of type 0 that is being edited and still has instalments therefore raises the
    // question as soon as the dialog opens.
    DBLK_TipoPagamentoCloseUp(DBLK_TipoPagamento);
    // Setting the bank state first keeps the next call from moving the focus: with a blank CNPJ
    // the bank boxes are already enabled, so HabilitaBanco reports no change there.
    HabilitaBanco(branco(campo("CNPJ_EPEF")));
    DBECNPJExit(DBECNPJ);
    // Comes last because the CNPJ rule just run can clear the bank code. If an edited row holds
    // both, the CNPJ stays and the bank data goes.
    HabilitaCNPJ(branco(campo("CODIGO_BANCO")));
}

// ---- field rules ---------------------------------------------------------------------------

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaCNPJ(bool habilita) { DBECNPJ->setEnabled(habilita); }

// Returns true only when the boxes go from disabled to enabled. Callers use that to move the focus
// once, not at each exit from the field.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaBanco(bool habilita) {
    const bool antes = DBEBanco->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEBanco, B_Banco, DBEAgencia, DBEDigito}) w->setEnabled(habilita);
    return habilita && !antes;
}

// Reports the change from disabled to enabled in the same way as HabilitaBanco.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaAntecipaAdiantamento(bool habilita) {
    const bool antes = chkAntecipaAdiantamento->isEnabled();
    chkAntecipaAdiantamento->setEnabled(habilita);
    // A box that can no longer be ticked does not stay ticked.
    if (!habilita && editando() && campo("PERMITE_ANTECIPAR_ADIANTAMENTO").AsInteger() == 1) campo("PERMITE_ANTECIPAR_ADIANTAMENTO").SetValue(0);
    return habilita && !antes;
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBLK_TipoPagamentoCloseUp(QObject*) {
    if (!MainTable || !MainTable->Active()) return;
    // The blank test must come before the comparison, or a type not yet chosen could be taken for
    // type 0. The question is asked only while editing and only if there are instalments to lose.
    if (!branco(campo("TIPO_PAGAMENTO")) && campo("TIPO_PAGAMENTO").AsInteger() == 0 && editando() && Q_InformacoesPagPrazo->Active() &&
        !Q_InformacoesPagPrazo->IsEmpty()) {
        const int r = MessageDlg(QStringLiteral("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se "
                                                "Continuar Será Apagada."),
                                 MsgDlgType::mtConfirmation, mbYes | mbNo);
        if (r == mrYes) {
            // Every instalment goes, or none does.
            auto& banco = platform::db::Database::byName(QStringLiteral("Data_Base"));
            // A transaction already open belongs to the caller: it is joined here, and neither
            // committed nor rolled back. Otherwise this block opens and ends its own.
            const bool propria = !banco.inTransaction();
            if (propria) banco.startTransaction();
            try {
                while (!Q_InformacoesPagPrazo->IsEmpty()) Q_InformacoesPagPrazo->Delete();
                // The deletes above are only cached; this sends them to the database, where one
                // can still fail.
                Q_InformacoesPagPrazo->ApplyUpdates();
                if (propria) banco.commit();
            } catch (...) {
                if (propria) banco.rollback();
                // Brings the deleted rows back into the list, so that the screen agrees with the
                // database again before the error goes on to the caller.
                Q_InformacoesPagPrazo->CancelUpdates();
                throw;
            }
            // The cache is emptied after the commit. Done earlier, a failing commit would leave
            // nothing for CancelUpdates to restore.
            Q_InformacoesPagPrazo->CommitUpdates();
            reabre(Q_InformacoesPagPrazo);
        } else {
            // Answering no puts the type back to instalments, the type under which the existing
            // rows are valid.
            campo("TIPO_PAGAMENTO").SetValue(1);
        }
    }
    // Read again after the question, because the answer may have changed the type. A blank type
    // counts as neither kind: the page is hidden and the advance disabled, but its value is kept.
    const bool aPrazo = !branco(campo("TIPO_PAGAMENTO")) && campo("TIPO_PAGAMENTO").AsInteger() == 1;
    tbsParcelas->SetTabVisible(aPrazo);
    DBEVALORADIANTAMENTO->setEnabled(aPrazo);
    // An advance belongs to instalment payments. Example: 200.00 with the type changed from 1 to 0
    // becomes 0, and the call below then disables the anticipation box and sets a ticked 1 back to
    // 0.
    if (!aPrazo && !branco(campo("TIPO_PAGAMENTO")) && editando() && campo("VALOR_ADIANTAMENTO").AsDecimal() > Decimal())
        campo("VALOR_ADIANTAMENTO").SetValue(0);
    HabilitaAntecipaAdiantamento(campo("VALOR_ADIANTAMENTO").AsDecimal() > Decimal());
}

// Shared by bank, agency and digit. Filling the named field drops the CNPJ; leaving it empty
// changes no data. The CNPJ opens again once all three are blank, so clearing the agency alone is
// not enough while a bank code remains.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::bancoOuAgenciaSaiu(const char* nome) {
    if (editando() && !branco(campo(nome))) campo("CNPJ_EPEF").Clear();
    HabilitaCNPJ(branco(campo("CODIGO_BANCO")) && branco(campo("AGENCIA")) && branco(campo("DIGITO_AGENCIA")));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEBancoAceito(QObject*) { bancoOuAgenciaSaiu("CODIGO_BANCO"); }

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEAgenciaExit(QObject*) {
    // Text still in the box must reach the field before the rule reads it; otherwise the decision
    // rests on the old value.
    DBEAgencia->CommitPendingEdit();
    bancoOuAgenciaSaiu("AGENCIA");
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEDigitoExit(QObject*) {
    DBEDigito->CommitPendingEdit();
    bancoOuAgenciaSaiu("DIGITO_AGENCIA");
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBECNPJExit(QObject*) {
    DBECNPJ->CommitPendingEdit();
    // The reverse of bancoOuAgenciaSaiu: a filled CNPJ drops the bank data. One filled part out of
    // bank, agency and digit is enough to clear them together, so no orphan digit stays behind.
    if (editando() && !branco(campo("CNPJ_EPEF")) &&
        (!branco(campo("CODIGO_BANCO")) || !branco(campo("AGENCIA")) || !branco(campo("DIGITO_AGENCIA")))) {
        for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"}) campo(c).Clear();
        // The name shown beside the bank code is cleared separately from the field NOME_BANCO.
        lkBanco->ClearDescription();
    }
    // When the CNPJ is emptied, the bank boxes open and the focus goes to the bank code, the other
    // way to identify the account. If they were already open, the focus stays where the user put
    // it.
    if (HabilitaBanco(branco(campo("CNPJ_EPEF"))) && isVisible()) SetActiveControl(DBEBanco);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEVALORADIANTAMENTOExit(QObject*) {
    DBEVALORADIANTAMENTO->CommitPendingEdit();
    // Raising the advance from 0 to 150.00 enables the anticipation box and moves the focus to it;
    // changing 150.00 to 200.00 leaves the focus alone. Back at 0, the box is disabled and
    // unticked.
    if (HabilitaAntecipaAdiantamento(campo("VALOR_ADIANTAMENTO").AsDecimal() > Decimal()) && isVisible())
        SetActiveControl(chkAntecipaAdiantamento);
}

// ---- components and instalments ------------------------------------------------------------

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::abreDetalhe(Query* lista, AcaoLista acao, bool componente) {
    // Only adding forces a save: a component or instalment that already exists has its payment
    // stored. A payment that is not being edited needs no save either.
    if (acao == AcaoLista::Novo && editando()) {
        // The component or instalment refers to a stored payment.
        Grava();
        // Returns the payment to edit after the save, so the user can go on filling it in once the
        // smaller dialog closes.
        MainTable->Edit();
    }
    if (componente) {
        // The holder lives for this one call, so it relies on the list routine being done with the
        // dialog when it returns.
        GlobalForm<TF_Faturamento_Detalhe_RomaneioCompPagFrete> dialogo;
        AbreDialogoLista(this, dialogo, lista, acao);
    } else {
        GlobalForm<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo> dialogo;
        AbreDialogoLista(this, dialogo, lista, acao);
    }
}

// Adding needs no current row, so the empty-list test of the change and delete handlers is absent.
// The last argument picks the component dialog; false picks the instalment dialog.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddCompPagClick(QObject*) { abreDetalhe(Q_ComponentesPagFrete, AcaoLista::Novo, true); }

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModCompPagClick(QObject*) {
    if (!Q_ComponentesPagFrete->Active() || Q_ComponentesPagFrete->IsEmpty()) return;
    abreDetalhe(Q_ComponentesPagFrete, AcaoLista::Altera, true);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiCompPagClick(QObject*) {
    if (!Q_ComponentesPagFrete->Active() || Q_ComponentesPagFrete->IsEmpty()) return;
    abreDetalhe(Q_ComponentesPagFrete, AcaoLista::Exclui, true);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddInfoPrazoClick(QObject*) { abreDetalhe(Q_InformacoesPagPrazo, AcaoLista::Novo, false); }

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick(QObject*) {
    if (!Q_InformacoesPagPrazo->Active() || Q_InformacoesPagPrazo->IsEmpty()) return;
    abreDetalhe(Q_InformacoesPagPrazo, AcaoLista::Altera, false);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagPrazoClick(QObject*) {
    if (!Q_InformacoesPagPrazo->Active() || Q_InformacoesPagPrazo->IsEmpty()) return;
    abreDetalhe(Q_InformacoesPagPrazo, AcaoLista::Exclui, false);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ROM_COMPONENTES_PAG_FRETE"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_FIS.SQ_ROM_COMPONENTES_PAG_FRETE")));
    // By now abreDetalhe has saved a payment that was being edited, so this id refers to a stored
    // row.
    d.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).SetValue(idPagamento());
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteBeforePost(DataSet& d) {
    auto f = [&d](const char* nome) -> Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    if (branco(f("TIPO_COMPONENTE"))) recusaPagamento("É necessário informar o Tipo do Componente. Por favor, verifique!");
    // Presence is required here, not a positive amount, unlike the instalment value. The total is
    // compared with the contract when the payment dialog closes.
    if (f("VALOR_COMPONENTE").IsNull()) recusaPagamento("É necessário informar o Valor do Componente. Por favor, verifique!");
    // Type 99 is the one that needs a free description, and the component dialog opens the
    // description box for that same code. Spaces alone do not count as a description.
    if (f("TIPO_COMPONENTE").AsString().trimmed() == QLatin1String("99") && f("DESCRICAO").AsString().trimmed().isEmpty())
        recusaPagamento("É necessário informar a Descrição. Por favor, verifique!");
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO")));
    // The link to the payment is set at insert, because VerificaVencimento reads it from the row
    // at post.
    d.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).SetValue(idPagamento());
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoBeforePost(DataSet& d) {
    auto f = [&d](const char* nome) -> Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    if (f("DATA_VENCIMENTO").IsNull()) recusaPagamento("É necessário informar a Data de Vencimento. Por favor, verifique!");
    if (f("VALOR_PARCELA").IsNull()) recusaPagamento("É necessário informar o Valor Parcela. Por favor, verifique!");
    if (f("VALOR_PARCELA").AsDecimal() <= Decimal()) recusaPagamento("O Valor Parcela deve ser maior que Zero. Por favor, verifique!");
    // The date order is checked for a new instalment or a changed date. Correcting only the amount
    // of an existing one does not run the check again.
    if (d.State() == platform::db::DataSetState::Insert || f("DATA_VENCIMENTO").AsString() != f("DATA_VENCIMENTO").OldAsString())
        VerificaVencimento(d);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::VerificaVencimento(DataSet& d) {
    const long long pagamento = d.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).AsInteger();
    // Without a payment id there are no other instalments to compare with, so the date is
    // accepted.
    if (pagamento <= 0) return;
    Sql s(sqlPagamento(Q_VencimentoPosterior_SQL));
    s.Bind("ID_ROMANEIO_PAGAMENTO_FRETE", pagamento)
        .Bind("ID_ROMANEIO_PAGAMENTO_PRAZO", d.FieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO")).AsInteger())
        .Bind("DATA_VENCIMENTO", d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate());
    // A result above zero refuses the date, and the abort stops the post that led here.
    if (s.Value().toLongLong() > 0)
        recusaPagamento("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por favor, verifique!");
}

// ---- close ---------------------------------------------------------------------------------

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose(QObject* sender, CloseAction& action) {
    // With no row, for instance after the last payment was deleted, there is nothing to balance
    // and the dialog closes freely.
    if (MainTable && MainTable->Active() && !MainTable->IsEmpty()) {
        const long long id = idPagamento();
        Sql componentes(sqlPagamento(Q_SomaComponentesPagFrete_SQL));
        const Decimal somaComponentes = componentes.Bind("ID_ROMANEIO_PAGAMENTO_FRETE", id).Open().Fields(0).AsDecimal();
        // p refers to the query opened through this object, so it is kept under a name until both
        // results, the count and the sum, have been read.
        Sql parcelas(sqlPagamento(Q_SomaParcelasPagFrete_SQL));
        Query& p = parcelas.Bind("ID_ROMANEIO_PAGAMENTO_FRETE", id).Open();
        const bool aPrazo = !branco(campo("TIPO_PAGAMENTO")) && campo("TIPO_PAGAMENTO").AsInteger() == 1;
        // The contract value, advance and type come from the row as it stands in the dialog; the
        // component and instalment figures come from the database.
        const QString erro = VerificaFechamentoPagamento(campo("VALOR_CONTRATO").AsDecimal(), campo("VALOR_ADIANTAMENTO").AsDecimal(),
                                                         aPrazo, somaComponentes, p.Fields(0).AsInteger(), p.Fields(1).AsDecimal());
        if (!erro.isEmpty()) {
            MessageDlg(erro, MsgDlgType::mtError, mbOK);
            // The row is put into edit so the user can correct it at once. Together with caNone
            // and the early return, this keeps the dialog open and skips the base class's closing
            // steps.
            if (!editando()) MainTable->Edit();
            action = CloseAction::caNone;
            return;
        }
    }
    TF_DetailGrid5::FormClose(sender, action);
}

// ---- component and instalment dialogs ------------------------------------------------------

TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(Form* owner) : TF_DetailGrid5(owner) {
    // Edits one component of the payment. The keys and post checks are not here but in the events
    // of Q_ComponentesPagFrete in the payment dialog, whose row this form edits.
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioCompPagFrete"));
    tituloPagamento(this, "Detalhes Componentes do Pagamento do Frete");
    resize(520, 220);
    Q_TipoComponente = consultaPagamento(this, "Q_TipoComponente", Q_TipoComponenteFrete_SQL);
    DS_TipoComponente = new DataSource(this, QStringLiteral("DS_TipoComponente"), Q_TipoComponente);
    // Starts without a data set, like the source of the payment dialog, and receives the component
    // list when the dialog opens.
    DS_Componente = new DataSource(this, QStringLiteral("DS_Componente"), nullptr);
    ListSource = DS_Componente;
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(6, 6, 6, 6);
    g->addWidget(rotuloPagamento(Panel_Client, "lblTipo", "Tipo"), 0, 0);
    DBLK_Tipo = new DBLookupComboBox(Panel_Client, QStringLiteral("DBLK_Tipo"), DS_Componente, QStringLiteral("TIPO_COMPONENTE"));
    DBLK_Tipo->ListSource = DS_TipoComponente;
    DBLK_Tipo->KeyField = QStringLiteral("CODIGO");
    DBLK_Tipo->ListField = QStringLiteral("DESCRICAO");
    g->addWidget(DBLK_Tipo, 0, 1);
    g->addWidget(rotuloPagamento(Panel_Client, "lblValorComponente", "Valor Componente"), 1, 0);
    DBEValorComponente = new DBNumberEdit(Panel_Client, QStringLiteral("DBEValorComponente"), DS_Componente, QStringLiteral("VALOR_COMPONENTE"));
    g->addWidget(DBEValorComponente, 1, 1);
    g->addWidget(rotuloPagamento(Panel_Client, "lblDescricao", "Descrição"), 2, 0);
    DBEDescricao = new DBEdit(Panel_Client, QStringLiteral("DBEDescricao"), DS_Componente, QStringLiteral("DESCRICAO"));
    DBEDescricao->setMaxLength(60);
    g->addWidget(DBEDescricao, 2, 1);
    // The empty last row takes the spare height, so the three fields stay together at the top.
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);
    DBLK_Tipo->OnChange = [this](QObject* s) { DBLK_TipoCloseUp(s); };
}


void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(QObject* sender) {
    FirstTabField = DBLK_Tipo;
    TF_DetailGrid5::FormShow(sender);
    Q_TipoComponente->Close();
    Q_TipoComponente->Open();
    // Sets the box for the type the row already has; later changes are handled by
    // DBLK_TipoCloseUp.
    if (MainTable) DBEDescricao->setEnabled(MainTable->FieldByName(QStringLiteral("TIPO_COMPONENTE")).AsString() == QLatin1String("99"));
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::DBLK_TipoCloseUp(QObject*) {
    if (!MainTable) return;
    const bool outros = MainTable->FieldByName(QStringLiteral("TIPO_COMPONENTE")).AsString() == QLatin1String("99");
    DBEDescricao->setEnabled(outros);
    // Outside editing only the enabled state is adjusted, since clearing the field would change
    // the row. When editing, a change from 99 to another type drops the description, which no
    // longer applies.
    if (outros || !MainTable->Editing()) return;
    // What was typed goes too, not only what the field held.
    DBEDescricao->CommitPendingEdit();
    MainTable->FieldByName(QStringLiteral("DESCRICAO")).Clear();
}

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(Form* owner) : TF_DetailGrid5(owner) {
    // Edits the due date and amount of one instalment. The payment dialog's query events supply
    // its keys and check the amount and the date order at post.
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioInfoPagPrazo"));
    tituloPagamento(this, "Detalhes Informações do Pagamento a Prazo");
    resize(420, 180);
    DS_Parcela = new DataSource(this, QStringLiteral("DS_Parcela"), nullptr);
    ListSource = DS_Parcela;
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(6, 6, 6, 6);
    g->addWidget(rotuloPagamento(Panel_Client, "lblVencimento", "Vencimento"), 0, 0);
    DBEVencimento = new DBDateEdit(Panel_Client, QStringLiteral("DBEVencimento"), DS_Parcela, QStringLiteral("DATA_VENCIMENTO"));
    g->addWidget(DBEVencimento, 0, 1);
    g->addWidget(rotuloPagamento(Panel_Client, "lblValorParcela", "Valor Parcela"), 1, 0);
    DBEValorParcela = new DBNumberEdit(Panel_Client, QStringLiteral("DBEValorParcela"), DS_Parcela, QStringLiteral("VALOR_PARCELA"));
    g->addWidget(DBEValorParcela, 1, 1);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);
}


}  // namespace loads
