/*
 * Generates a numbered series of further titles from an existing payable title. The free functions
 * derive the numbers, look for collisions and store the series with one statement inside one
 * transaction; the form collects the count, the due date rule and the origin. It works on the
 * current row of the detail form's list, Q_TituloPagar, and B_OKClick is where validation, the
 * saving of pending edits and the generation meet. The last key and number generated stay in
 * v_new_sequencial and v_numero_titulo.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QDebug>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "payables/U_GerarParcelasContasPagar_SQL.h"
#include "payables/U_Titulo_Pagar.h"
#include "frame/U_VELMO_SQL.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::Sql;

// Splits a title number at its first two separators: "4500-2/A" gives prefix "4500", parcela "2"
// and suffix "A". Without a separator the whole text is the parcela. Further separators stay in
// the suffix, with slashes already turned into dashes: "10-2-3/4" has the suffix "3-4".
PartesNumeroTitulo PartesDoNumeroTitulo(const QString& numero) {
    QString f = numero;
    // Both separators become one, so a single search finds either of them.
    f.replace(u'/', u'-');
    PartesNumeroTitulo p;
    const qsizetype primeiro = f.indexOf(u'-');
    if (primeiro < 0) {
        p.parcela = f.trimmed();
    } else {
        p.prefixo = f.left(primeiro);
        const qsizetype segundo = f.indexOf(u'-', primeiro + 1);
        if (segundo < 0) {
            p.parcela = f.mid(primeiro + 1).trimmed();
        } else {
            p.parcela = f.mid(primeiro + 1, segundo - primeiro - 1).trimmed();
            p.sufixo = f.mid(segundo + 1);
            // Kept apart from the text because a suffix may be present but empty: "10-2-" has one
            // and "10-2" has none.
            p.temSufixo = true;
        }
    }
    // An empty parcela counts as the first one, so "4500-" continues with 2.
    if (p.parcela.isEmpty()) p.parcela = QStringLiteral("1");
    return p;
}

// Continues the count from the title's own number: "4500-2/A" with a quantity of 3 gives
// "4500-3/A", "4500-4/A" and "4500-5/A". The separators are written anew, a dash before the number
// and a slash before the suffix, so "4500/2-A" also continues as "4500-3/A".
QStringList NumerosDasParcelas(const QString& numero, int quantidade) {
    const PartesNumeroTitulo p = PartesDoNumeroTitulo(numero);
    bool inteiro = false;
    const qint64 atual = p.parcela.toLongLong(&inteiro);
    // A parcela that is no whole number cannot be continued, so the count starts at 1: "4500-A" is
    // followed by "4500-1".
    qint64 n = inteiro ? atual + 1 : 1;
    QStringList numeros;
    for (int i = 0; i < quantidade; ++i, ++n)
        numeros << p.prefixo + QLatin1Char('-') + QString::number(n) + (p.temSufixo ? QLatin1Char('/') + p.sufixo : QString());
    return numeros;
}

// Asks about the whole list in one query and returns the numbers already taken; an empty result
// means that the series can use them all.
QStringList NumerosJaUsados(qint64 titulo, const QStringList& numeros) {
    Sql usados(Q_NumerosParcelasUsados_SQL, {{QStringLiteral("titulo"), titulo}, {QStringLiteral("numeros"), platform::db::ArrayText(numeros)}});
    platform::db::Query& q = usados.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
    return r;
}

// The title's number is read again from the database by key, so the title must be stored before
// this is called. A database error passes through to the caller, which turns it into a message.
std::vector<ParcelaGerada> GeraParcelasTitulo(const PedidoParcelas& pedido) {
    const QString numero = Sql(Q_NumeroTituloParcelas_SQL, {{QStringLiteral("titulo"), pedido.titulo}}).Text();
    const QStringList numeros = NumerosDasParcelas(numero, pedido.quantidade);
    std::vector<ParcelaGerada> geradas;
    // An invalid date is sent as null, and a valid one as midnight of that day.
    const auto data = [](const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); };
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        // The rule travels as its enum number, so the values of RegraVencimento are part of the
        // agreement with this statement. Without previsao the company and the issue date go as
        // null, whatever the request holds in them.
        Sql serie(GeraParcelasTitulo_SQL, {{QStringLiteral("titulo"), pedido.titulo},
                                           {QStringLiteral("numeros"), platform::db::ArrayText(numeros)},
                                           {QStringLiteral("regra"), int(pedido.regra)},
                                           {QStringLiteral("base"), data(pedido.base)},
                                           {QStringLiteral("prazo"), pedido.prazo},
                                           {QStringLiteral("previsao"), pedido.previsao ? 1 : 0},
                                           {QStringLiteral("empresa_local"), pedido.previsao ? pedido.empresaLocal : QVariant()},
                                           {QStringLiteral("emissao"), pedido.previsao ? data(pedido.emissao) : QVariant()},
                                           {QStringLiteral("codigo_usuario"), velmo::RetornaCodigoUsuario()},
                                           {QStringLiteral("usuario"), velmo::RetornaUsuario().trimmed()}});
        platform::db::Query& q = serie.Open();
        // The order of the rows is kept, because B_OKClick treats the last element as the last
        // instalment.
        for (q.First(); !q.Eof(); q.Next())
            geradas.push_back({.chave = q.Fields(0).AsInteger(),
                               .numero = q.Fields(1).AsString(),
                               .vencimento = q.Fields(2).AsDate(),
                               .valor = q.Fields(3).AsDecimal()});
    });
    return geradas;
}

// Builds the form in code and keeps a pointer to the detail form. The pointer is used already in
// this constructor and by most handlers, so it must not be null and has to stay valid while the
// form is in use.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(Form* owner, TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_Single_Form(owner), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    setWindowTitle(QStringLiteral("Gerar Parcelas Contas Pagar"));
    B_OK = ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"));
    ToolBar1->PlaceInOrder();
    QWidget* p = Panel_Client;
    auto* g = new QGridLayout(p);
    g->setContentsMargins(12, 10, 12, 10);
    const auto rotulo = [](QWidget* pai, const char* nome, const QString& texto) { return new Label(pai, QString::fromLatin1(nome), texto); };
    Label1 = rotulo(p, "Label1", QStringLiteral("Parcelas"));
    Edit1 = new Edit(p, QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(70);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Edit1, 0, 1);
    Label2 = rotulo(p, "Label2", QStringLiteral("Valor Parcela"));
    Label7 = rotulo(p, "Label7", QString());
    g->addWidget(Label2, 1, 0);
    g->addWidget(Label7, 1, 1);
    AdrockRadioGroup1 = new RadioGroup(p, QStringLiteral("AdrockRadioGroup1"), QStringLiteral("Vencimento"));
    // The order of the items carries meaning: the index chooses the visible fields in
    // AdrockRadioGroup1Click and is cast to RegraVencimento in B_OKClick. Reordering them here
    // alone would change the rule that is sent.
    AdrockRadioGroup1->SetItems({QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"), QStringLiteral("Projeção Dias")});
    // The group spans three rows, so the field belonging to each option can sit beside it in rows
    // 2, 3 and 4.
    g->addWidget(AdrockRadioGroup1, 2, 0, 3, 2);
    Label3 = rotulo(p, "Label3", QStringLiteral("Data"));
    cxDateEdit1 = new DateEdit(p, QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setMaximumWidth(100);
    g->addWidget(Label3, 2, 2);
    g->addWidget(cxDateEdit1, 2, 3);
    Label10 = rotulo(p, "Label10", QStringLiteral("Dia"));
    edtDiaFixo = new Edit(p, QStringLiteral("edtDiaFixo"));
    edtDiaFixo->setMaximumWidth(50);
    g->addWidget(Label10, 3, 2);
    g->addWidget(edtDiaFixo, 3, 3);
    Label4 = rotulo(p, "Label4", QStringLiteral("Prazo"));
    Edit2 = new Edit(p, QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(50);
    // Proposed interval in days; it is read only when the rule is ProjecaoDias.
    Edit2->setText(QStringLiteral("30"));
    Label9 = rotulo(p, "Label9", QStringLiteral("Dias"));
    g->addWidget(Label4, 4, 2);
    auto* prazo = new QHBoxLayout;
    prazo->addWidget(Edit2);
    prazo->addWidget(Label9);
    prazo->addStretch(1);
    g->addLayout(prazo, 4, 3);
    cxRadioGroup1 = new RadioGroup(p, QStringLiteral("cxRadioGroup1"), QStringLiteral("Origem"));
    // Index 1 is what the handlers test for a forecast, so the second item must remain "Previsão".
    cxRadioGroup1->SetItems({QStringLiteral("Manter  Origem"), QStringLiteral("Previsão")});
    g->addWidget(cxRadioGroup1, 5, 0, 1, 2);
    // Holds the forecast's fields together, so they are shown and hidden with a single call.
    Panel2 = new Panel(p, QStringLiteral("Panel2"));
    {
        auto* pg = new QGridLayout(Panel2);
        pg->setContentsMargins(0, 0, 0, 0);
        pg->addWidget(rotulo(Panel2, "Label11", QStringLiteral("Local")), 0, 0);
        EditEmpresaLocal = new Edit(Panel2, QStringLiteral("EditEmpresaLocal"));
        EditEmpresaLocal->setMaximumWidth(60);
        pg->addWidget(EditEmpresaLocal, 0, 1);
        B_Local = new SpeedButton(Panel2, QStringLiteral("B_Local"), QStringLiteral("..."));
        B_Local->setFixedWidth(24);
        // Without a focus policy a click leaves the focus in the company field, so opening the
        // search does not first run that field's exit handler.
        B_Local->setFocusPolicy(Qt::NoFocus);
        pg->addWidget(B_Local, 0, 2);
        lbRazaoEmpresaLocal = rotulo(Panel2, "lbRazaoEmpresaLocal", QString());
        lbRazaoEmpresaLocal->setMinimumWidth(220);
        pg->addWidget(lbRazaoEmpresaLocal, 0, 3);
        pg->addWidget(rotulo(Panel2, "Label12", QStringLiteral("Emissão")), 1, 0);
        cxDateEdit2 = new DateEdit(Panel2, QStringLiteral("cxDateEdit2"));
        cxDateEdit2->setMaximumWidth(100);
        pg->addWidget(cxDateEdit2, 1, 1, 1, 2);
        pg->setColumnStretch(3, 1);
    }
    g->addWidget(Panel2, 5, 2, 1, 2);
    Label5 = rotulo(p, "Label5", QStringLiteral("Contrato"));
    Label6 = rotulo(p, "Label6", QString());
    Label8 = rotulo(p, "Label8", QStringLiteral("Saldo"));
    DBText1 = rotulo(p, "DBText1", QString());
    auto* contrato = new QHBoxLayout;
    for (Label* l : {Label5, Label6, Label8, DBText1}) contrato->addWidget(l);
    contrato->addStretch(1);
    g->addLayout(contrato, 6, 0, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(7, 1);
    resize(560, 330);
    LigaPesquisaF3(EditEmpresaLocal, B_Local);
    // The handlers are attached once the widgets they touch exist.
    AdrockRadioGroup1->OnClick = [this](QObject* s) { AdrockRadioGroup1Click(s); };
    cxRadioGroup1->OnClick = [this](QObject* s) { cxRadioGroup1Click(s); };
    Edit1->OnExit = [this](QObject* s) { Edit1Exit(s); };
    EditEmpresaLocal->OnExit = [this](QObject* s) { EditEmpresaLocalExit(s); };
    B_Local->OnClick = [this](QObject* s) { B_LocalClick(s); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    // A distribution that does not add up starts the series over.
    detalhe_->ZeraNovaSequenciaParcelas = [this] { v_new_sequencial = 0; };
}

// Each showing begins a new series with the origin kept, even when the form object is used again.
void TF_GerarParcelasContasPagar::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    bool inteiro = false;
    const int n = Edit1->Text().trimmed().toInt(&inteiro);
    // Only a text that is a whole number is reformatted; anything else stays as typed and is
    // judged on OK.
    if (inteiro) Edit1->setText(rtl::FormatFloat(QStringLiteral("####"), n));
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    // Hidden explicitly, so the panel is right whether or not setting the index runs the click
    // handler.
    Panel2->setVisible(false);
    // Called directly so that the visible fields match the current option from the start and, for
    // the fixed date, the title's due date is loaded.
    AdrockRadioGroup1Click(AdrockRadioGroup1);
}

// Shows the fields of the selected option and hides those of the other two; with no option
// selected all three groups are hidden.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(QObject*) {
    const int modo = AdrockRadioGroup1->ItemIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, cxDateEdit1}) w->setVisible(modo == 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, edtDiaFixo}) w->setVisible(modo == 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Edit2, Label9}) w->setVisible(modo == 2);
    // Choosing the fixed date loads the title's due date again, over anything typed before. The
    // date stays in the field when another option hides it, and B_OKClick uses it as the base date
    // for every rule.
    if (modo == 0)
        cxDateEdit1->SetDate(detalhe_->Lista()->Q_TituloPagar->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate());
}

// Only an empty count sends the clerk back to the field here; whether it is a number above zero is
// checked on OK.
void TF_GerarParcelasContasPagar::Edit1Exit(QObject*) {
    if (Edit1->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), MsgDlgType::mtError, mbOK);
        Edit1->setFocus();
        return;
    }
    Label2->setVisible(true);
}

// Each switch to the forecast copies company, company name and issue date from the title again,
// replacing earlier entries.
void TF_GerarParcelasContasPagar::cxRadioGroup1Click(QObject*) {
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->setVisible(previsao);
    if (!previsao) return;
    platform::db::Query& t = *detalhe_->Lista()->Q_TituloPagar;
    EditEmpresaLocal->setText(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString());
    lbRazaoEmpresaLocal->SetCaption(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).AsString());
    cxDateEdit2->SetDate(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate());
}

// A cancelled search leaves the field as it was. Setting the text in code does not count as
// leaving the field, so the exit handler is called by hand to bring the company's name up to date.
void TF_GerarParcelasContasPagar::B_LocalClick(QObject*) {
    const QVariant escolhido = velmo::PesquisaPalavras(Q_PesquisaEmpresaPagar_SQL, {}, 1);
    if (escolhido.isNull() || !escolhido.isValid()) return;
    EditEmpresaLocal->setText(escolhido.toString());
    EditEmpresaLocalExit(EditEmpresaLocal);
}

// The caption doubles as the result of the check: it is empty when the code is no whole number or
// the query finds no company, and B_OKClick refuses on that.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(QObject*) {
    const QString codigo = EditEmpresaLocal->Text().trimmed();
    bool inteiro = false;
    codigo.toLongLong(&inteiro);
    lbRazaoEmpresaLocal->SetCaption(
        inteiro ? Sql(Q_EmpresaLocalParcelas_SQL, {{QStringLiteral("codigo_empresa"), codigo.toLongLong()}}).Text() : QString());
}

namespace {
// The platform's refusal of a text that is no whole number.
int inteiroDe(Edit* campo) {
    // Texts such as "", "12a" or "3000000000", which exceeds an int, are refused with the focus
    // target set to the field. Callers use the result without another check, so they depend on the
    // refusal ending the handler.
    const QString texto = campo->Text().trimmed();
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok) Recusa(QStringLiteral("'%1' não é um número inteiro válido.").arg(texto), MsgDlgType::mtError, campo);
    return n;
}
}  // namespace

// The order of the steps matters. The clerk confirms before anything is stored, pending edits are
// saved before the database works from the title, and distribution and numbers are checked before
// the series is written. A refusal after step 3 leaves the title's own edits saved, with no
// instalment made.
void TF_GerarParcelasContasPagar::B_OKClick(QObject*) {
    platform::db::Query& t = *detalhe_->Lista()->Q_TituloPagar;
    const auto campo = [&t](const char* n) -> platform::db::Field& { return t.FieldByName(QString::fromLatin1(n)); };
    // With no option selected the index is brought up to 0, the fixed date, so the cast cannot
    // leave the three rules.
    const RegraVencimento regra = RegraVencimento(std::clamp(AdrockRadioGroup1->ItemIndex(), 0, 2));
    // 1. A count or interval that is no whole number.
    if (!Edit1->Text().trimmed().isEmpty()) inteiroDe(Edit1);
    // The interval is parsed only for the rule that uses it; a bad text in the hidden field must
    // not block the other two.
    const int prazo = regra == RegraVencimento::ProjecaoDias ? inteiroDe(Edit2) : 0;
    // 2.
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // 3. What the clerk changed on the title is stored first.
    const bool emEdicao = t.State() == platform::db::DataSetState::Insert || t.State() == platform::db::DataSetState::Edit;
    // Saves only a title that may be edited and is not yet settled. A new one is always saved,
    // because its number is later read from the database by key; an edited one is saved only when
    // something changed.
    if (detalhe_->AtivaOuDesativa && campo("DATA_BAIXA").IsNull() && emEdicao &&
        (t.State() == platform::db::DataSetState::Insert || velmo::RegistroAlterado(&t)))
        detalhe_->GravaTituloAberto();
    // 4.
    if (Edit1->Text().trimmed().isEmpty()) Recusa(QStringLiteral("Digite a quantidade de parcelas !"), MsgDlgType::mtError, Edit1);
    // Parsed again because step 1 let an empty count pass; from here on it is known to be a
    // number.
    const int quantidade = inteiroDe(Edit1);
    if (quantidade < 1) Recusa(QStringLiteral("A quantidade de parcelas deve ser maior que zero !"), MsgDlgType::mtError, Edit1);
    // Required for every rule, not only for the fixed date.
    const QDate base = cxDateEdit1->Date();
    if (!base.isValid()) Recusa(QStringLiteral("É necessário informar a data de vencimento das parcelas!"), MsgDlgType::mtError);
    // 5.3. Once for the series: the title's distribution must add up.
    if (!detalhe_->Verifica_Rateio()) return;
    // 5.4.
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    // The panel's fields count only for a forecast; while it is hidden, leftovers in them cannot
    // cause a refusal.
    if (previsao && EditEmpresaLocal->Text().trimmed().isEmpty())
        Recusa(QStringLiteral("É necessário informar a Empresa Local!  "), MsgDlgType::mtError, EditEmpresaLocal);
    if (previsao && !cxDateEdit2->Date().isValid())
        Recusa(QStringLiteral("É necessário informar data de Emissão!  "), MsgDlgType::mtError, cxDateEdit2);
    // The collecting company is one the clerk may use.
    if (previsao) {
        // Looked up once more so that the check judges the code now in the field and not a caption
        // left from an earlier one.
        EditEmpresaLocalExit(EditEmpresaLocal);
        if (lbRazaoEmpresaLocal->Caption().isEmpty()) Recusa(QStringLiteral("Empresa não permitida!"), MsgDlgType::mtError, EditEmpresaLocal);
    }
    // Read after step 3, which may just have stored a new title.
    const qint64 titulo = campo("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    // 5.7-5.8. Every number is checked before anything is written.
    const QStringList numeros = NumerosDasParcelas(campo("NUMERO_TITULO").AsString(), quantidade);
    // Holds the first number for now; after a successful run it is replaced by the last one.
    v_numero_titulo = numeros.value(0);
    // One number already taken refuses the whole series, so no gap is left in the numbering.
    if (!NumerosJaUsados(titulo, numeros).isEmpty())
        Recusa(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"),
               MsgDlgType::mtWarning);
    // 5.1-5.10. The whole series, or nothing.
    PedidoParcelas pedido{.titulo = titulo,
                          .quantidade = quantidade,
                          .regra = regra,
                          .base = base,
                          .prazo = prazo,
                          .previsao = previsao,
                          .empresaLocal = EditEmpresaLocal->Text().trimmed().toLongLong(),
                          .emissao = cxDateEdit2->Date()};
    std::vector<ParcelaGerada> geradas;
    try {
        geradas = GeraParcelasTitulo(pedido);
    } catch (const platform::db::DbError& e) {
        // Reset before the messages, because a refusal leaves the handler and nothing after it
        // would run.
        v_new_sequencial = 0;
        // Our own routines refuse in Portuguese; any other server text stays in the log.
        if (e.sqlState == QLatin1String("P0001"))
            Recusa(QStringLiteral("Nenhuma parcela foi gravada: ") + e.message(), MsgDlgType::mtError);
        // The log keeps the SQLSTATE and the server's text, while the clerk sees only a general
        // message.
        qWarning().noquote() << "Gerar Parcelas: o banco recusou a série:" << e.sqlState << e.message();
        Recusa(QStringLiteral("Nenhuma parcela foi gravada: o banco de dados recusou a gravação. Verifique os dados do título e tente novamente."),
               MsgDlgType::mtError);
    }
    // No rows means nothing was generated: the handler ends without a success message and without
    // touching the stored key.
    if (geradas.empty()) return;
    // The last instalment stands for the series. If its amount differs from the title's, Label7
    // shows it: for a title of 100.00 whose last instalment came out at 100.02, the label reads
    // 100.02.
    v_new_sequencial = geradas.back().chave;
    v_numero_titulo = geradas.back().numero;
    // 5.6. The last one of a note's title took the note's remainder.
    if (geradas.back().valor != campo("VALOR").AsDecimal())
        Label7->SetCaption(rtl::FormatFloat(QStringLiteral("##,###,##0.00"), geradas.back().valor));
    // 6.
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), MsgDlgType::mtInformation, mbOK);
    // The form stays open, with the focus back on the count.
    Edit1->setFocus();
}

}  // namespace payables
