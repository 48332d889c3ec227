#include "receivables/U_Recebimento_Titulo_Cheque.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Banco_SQL.h"
#include "receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Cheque_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

platform::ui::GlobalForm<TF_Recebimento_Titulo_Cheque> F_Recebimento_Titulo_Cheque;

namespace {

const QString kMascaraTela = QStringLiteral(",0.00");
const QString kMascaraComparacao = QStringLiteral(",##0.00");

Query* linhasCheque() { return F_Recebimento_Titulo ? F_Recebimento_Titulo->Q_Recebimento_Titulo : nullptr; }
Query* chequesCheque() { return F_Recebimento_Titulo ? F_Recebimento_Titulo->Q_Cheque_Pre : nullptr; }
bool temLinhas(Query* q) { return q && q->Active() && !q->IsEmpty(); }
int contaLinhas(Query* q) { return q && q->Active() ? q->RecordCount() : 0; }

// The sum of a column over the rows, walked with the display suspended; the row stays current.
Decimal soma(Query* q, const char* campo) {
    Decimal total;
    if (!q || !q->Active()) return total;
    platform::db::ControlsOff quieto(*q, platform::db::ControlsOff::KeepRecord);
    for (q->First(); !q->Eof(); q->Next()) total += q->FieldByName(QString::fromLatin1(campo)).AsDecimal();
    return total;
}

Label* rotuloCheque(QWidget* p, const char* texto, int x, int y, int w = 80) {
    auto* l = new Label(p, QString(), QString::fromUtf8(texto));
    l->setGeometry(x, y + 3, w, 18);
    return l;
}

Label* mostraCheque(QWidget* p, const char* nome, int x, int y, int w) {
    auto* l = new Label(p, QString::fromLatin1(nome));
    l->setGeometry(x, y + 3, w, 18);
    return l;
}

SpeedButton* botaoCheque(QWidget* p, QVBoxLayout* v, const char* nome, const char* texto) {
    auto* b = new SpeedButton(p, QString::fromLatin1(nome), QString::fromUtf8(texto));
    v->addWidget(b);
    return b;
}

}  // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    // No border icons: the dialog ends through "&OK" or "&Cancela" only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    F_Recebimento_Titulo_Cheque = this;
    QWidget* p = Panel_Client;
    rotuloCheque(p, "Conta", 12, 10);
    Edit3 = new Edit(p, QStringLiteral("Edit3"));
    Edit3->setGeometry(100, 10, 110, 22);
    b_conta = new SpeedButton(p, QStringLiteral("b_conta"), QStringLiteral("..."));
    b_conta->setGeometry(214, 10, 24, 22);
    Label_NomeConta = mostraCheque(p, "Label_NomeConta", 244, 10, 400);
    rotuloCheque(p, "Banco", 12, 36);
    Label_Banco = mostraCheque(p, "Label_Banco", 100, 36, 60);
    Label_NomeBanco = mostraCheque(p, "Label_NomeBanco", 164, 36, 480);
    rotuloCheque(p, "Agência", 12, 60);
    Label_Agencia = mostraCheque(p, "Label_Agencia", 100, 60, 60);
    Label_NomeAgencia = mostraCheque(p, "Label_NomeAgencia", 164, 60, 480);

    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    auto* titulos = new GroupBox(p, QStringLiteral("GroupBox_Titulos"), QStringLiteral("Títulos"));
    titulos->setGeometry(8, 88, 740, 200);
    auto* h1 = new QHBoxLayout(titulos);
    auto* v1 = new QVBoxLayout();
    DBGrid1 = new Grid(titulos, QStringLiteral("DBGrid1"), F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {{.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 55},
                         {.Caption = "Título", .FieldName = "NUMERO_TITULO", .Width = 110},
                         {.Caption = "Valor", .FieldName = "VALOR_BRUTO", .Width = 100, .Alignment = direita},
                         {.Caption = "Acréscimos", .FieldName = "ACRESCIMOS", .Width = 90, .Alignment = direita},
                         {.Caption = "Descontos", .FieldName = "DESCONTOS", .Width = 90, .Alignment = direita},
                         {.Caption = "Líquido", .FieldName = "VALOR_LIQUIDO", .Width = 100, .Alignment = direita}});
    v1->addWidget(DBGrid1, 1);
    auto* total = new QHBoxLayout();
    total->addStretch(1);
    total->addWidget(new Label(titulos, QString(), QStringLiteral("Total")));
    total->addWidget(Label_Total = new Label(titulos, QStringLiteral("Label_Total")));
    Label_Total->setMinimumWidth(110);
    Label_Total->setAlignment(direita);
    v1->addLayout(total);
    h1->addLayout(v1, 1);
    auto* b1 = new QVBoxLayout();
    b_modifica = botaoCheque(titulos, b1, "b_modifica", "Modifica");
    b_exclui = botaoCheque(titulos, b1, "b_exclui", "Exclui");
    b1->addStretch();
    h1->addLayout(b1);

    DS_Cheque_Pre = new DataSource(this, QStringLiteral("DS_Cheque_Pre"), chequesCheque());
    auto* cheques = new GroupBox(p, QStringLiteral("GroupBox_Cheques"), QStringLiteral("Cheques"));
    cheques->setGeometry(8, 296, 740, 200);
    auto* h2 = new QHBoxLayout(cheques);
    auto* v2 = new QVBoxLayout();
    DBGrid2 = new Grid(cheques, QStringLiteral("DBGrid2"), DS_Cheque_Pre);
    DBGrid2->ReadOnly = true;
    AddColumns(DBGrid2, {{.Caption = "Banco", .FieldName = "CODIGO_BANCO", .Width = 55},
                         {.Caption = "Agência", .FieldName = "CODIGO_AGENCIA", .Width = 70},
                         {.Caption = "Conta", .FieldName = "NUMERO_CONTA", .Width = 90},
                         {.Caption = "Cheque", .FieldName = "NUMERO_CHEQUE", .Width = 80},
                         {.Caption = "Sacado", .FieldName = "PORTADOR", .Width = 200},
                         {.Caption = "Valor", .FieldName = "VALOR", .Width = 100, .Alignment = direita}});
    v2->addWidget(DBGrid2, 1);
    auto* totalCheque = new QHBoxLayout();
    totalCheque->addStretch(1);
    totalCheque->addWidget(new Label(cheques, QString(), QStringLiteral("Total")));
    totalCheque->addWidget(Label_Total_Cheque = new Label(cheques, QStringLiteral("Label_Total_Cheque")));
    Label_Total_Cheque->setMinimumWidth(110);
    Label_Total_Cheque->setAlignment(direita);
    v2->addLayout(totalCheque);
    h2->addLayout(v2, 1);
    auto* b2 = new QVBoxLayout();
    SpeedButton1 = botaoCheque(cheques, b2, "SpeedButton1", "Adiciona");
    SpeedButton2 = botaoCheque(cheques, b2, "SpeedButton2", "Modifica");
    SpeedButton3 = botaoCheque(cheques, b2, "SpeedButton3", "Exclui");
    b2->addStretch();
    h2->addLayout(b2);

    PopupMenu_Linhas = new PopupMenu(DBGrid1, QStringLiteral("PopupMenu_Linhas"));
    Modifica1 = PopupMenu_Linhas->AddItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return), false);
    Exclui1 = PopupMenu_Linhas->AddItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    AttachPopupMenu(DBGrid1, PopupMenu_Linhas);
    PopupMenu_Cheques = new PopupMenu(DBGrid2, QStringLiteral("PopupMenu_Cheques"));
    Adiciona2 = PopupMenu_Cheques->AddItem(QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), false);
    Modifica2 = PopupMenu_Cheques->AddItem(QStringLiteral("Modifica2"), QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return), false);
    Exclui2 = PopupMenu_Cheques->AddItem(QStringLiteral("Exclui2"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    AttachPopupMenu(DBGrid2, PopupMenu_Cheques);
    resize(760, 550);

    // FormCreate: the line dialog and the cheque entry dialog, both owned here.
    linha_ = Form::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    detalhe_ = Form::Create<TF_Recebimento_Titulo_Cheque_Detalhe>(this);

    Edit3->OnExit = [this](QObject*) { Edit3Exit(true); };
    b_conta->OnClick = [this](QObject* s) { b_contaClick(s); };
    LigaPesquisaF3(Edit3, b_conta);
    // Menu items act only while their button does.
    auto liga = [](SpeedButton* b, MenuItem* m, Grid* g, std::function<void(QObject*)> f, bool duplo) {
        b->OnClick = f;
        m->OnClick = [b, f](QObject* s) {
            if (b->isEnabled()) f(s);
        };
        if (duplo) g->OnDblClick = m->OnClick;
    };
    liga(b_modifica, Modifica1, DBGrid1, [this](QObject* s) { b_modificaClick(s); }, true);
    liga(b_exclui, Exclui1, DBGrid1, [this](QObject* s) { b_excluiClick(s); }, false);
    liga(SpeedButton1, Adiciona2, DBGrid2, [this](QObject* s) { SpeedButton1Click(s); }, false);
    liga(SpeedButton2, Modifica2, DBGrid2, [this](QObject* s) { SpeedButton2Click(s); }, true);
    liga(SpeedButton3, Exclui2, DBGrid2, [this](QObject* s) { SpeedButton3Click(s); }, false);
    KeyPreview = true;
    OnKeyDown = [](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F4) key = 0;
    };
    // Closing the window any other way would leave saved cheques without their settlement.
    OnCloseQuery = [this](QObject*, bool& pode) { pode = fechando_; };
    OnShow = [this](QObject* s) { FormShow(s); };
}

TF_Recebimento_Titulo_Cheque_Detalhe* TF_Recebimento_Titulo_Cheque::Detalhe() const { return detalhe_; }

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
    if (detalhe_) detalhe_->Free();
    if (linha_) linha_->Free();
}

// The account check and search take the current open title's local company (the screen's Local
// list is 0 in return mode, and no real account would pass).
QVariant TF_Recebimento_Titulo_Cheque::empresaDoTitulo() const {
    auto* t = F_Recebimento_Titulo ? F_Recebimento_Titulo->Q_Titulo_Aberto : nullptr;
    if (!t || !t->Active() || t->IsEmpty()) return 0;
    return t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
}

QVariant TF_Recebimento_Titulo_Cheque::tipoBaixa() const {
    return F_Recebimento_Titulo ? F_Recebimento_Titulo->Edit3->text().trimmed().toLongLong() : 0;
}

void TF_Recebimento_Titulo_Cheque::FormShow(QObject*) {
    fechando_ = false;
    // 1.
    const bool nova = operacao_cheque == u"N";
    for (SpeedButton* b : {SpeedButton1, SpeedButton3, b_exclui}) b->setEnabled(nova);
    // 2. No transaction is opened here: the clerk may keep the dialog open for long.
    AtualizaTotal();
    Valor_Total_Cheque();
    AtualizaAdiciona();
    // 3.
    Sql padroes(QString::fromUtf8(Q_Padroes_Tipo_Baixa_SQL));
    Query& q = padroes.Bind("tipo_baixa", tipoBaixa()).Open();
    const bool temTipo = !q.IsEmpty();
    Edit3->setText(temTipo ? q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString() : QString());
    const bool altera = temTipo && q.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA")).AsInteger() != 0;
    if (!Edit3Exit(false)) return;
    // 4.
    Edit3->SetReadOnly(!altera);
    SetColor(Edit3, altera ? clWindow() : clBtnFace());
    b_conta->setEnabled(altera);
}

bool TF_Recebimento_Titulo_Cheque::Edit3Exit(bool mensagens) {
    Sql s(QString::fromUtf8(Q_Conta_Corrente_Baixa_SQL));
    Query& q = s.Bind("CONTA", Edit3->text().trimmed())
                   .Bind("TIPO", tipoBaixa())
                   .Bind("UTILIZA", velmo::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt())
                   .Bind("EMPRESA", empresaDoTitulo())
                   .Open();
    if (q.IsEmpty()) {
        seq_conta = 0;
        for (Label* l : {Label_NomeConta, Label_Banco, Label_NomeBanco, Label_Agencia, Label_NomeAgencia}) l->SetCaption(QString());
        if (!mensagens) return false;
        Recusa(QStringLiteral("Número de Conta Corrente Inválido !"), MsgDlgType::mtError, Edit3);
    }
    seq_conta = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value().toLongLong();
    Label_NomeConta->SetCaption(q.FieldByName(QStringLiteral("NOME")).AsString());
    Label_Banco->SetCaption(q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString());
    Label_NomeBanco->SetCaption(q.FieldByName(QStringLiteral("NOME_BANCO")).AsString());
    Label_Agencia->SetCaption(q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString());
    Label_NomeAgencia->SetCaption(q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
    return true;
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(QObject*) {
    if (!b_conta->isEnabled()) return;
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa) return;
    pesquisa->Query->SetSql(QString::fromUtf8(Pesquisa_Conta_Corrente_Cheque_SQL));
    pesquisa->Query->ParamByName(QStringLiteral("TIPO")).setValue(tipoBaixa());
    pesquisa->Query->ParamByName(QStringLiteral("UTILIZA")).setValue(velmo::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt());
    pesquisa->Query->ParamByName(QStringLiteral("EMPRESA")).setValue(empresaDoTitulo());
    pesquisa->ResultField = 1;
    pesquisa->WordSearch = true;
    const QVariant conta = pesquisa->Open();
    if (conta.isNull()) return;
    Edit3->setText(conta.toString());
    Edit3Exit(true);
}

Decimal TF_Recebimento_Titulo_Cheque::AtualizaTotal() {
    const QVariant v = Sql(QString::fromUtf8(Q_Total_Cheque_SQL)).Value();
    const Decimal total = v.isNull() ? Decimal() : Decimal::fromVariant(v);
    Label_Total->SetCaption(rtl::FormatFloat(kMascaraTela, total));
    return total;
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(QObject*) {
    Query* q = linhasCheque();
    if (!temLinhas(q)) return;
    linha_->AlteraRegistro(q);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(QObject*) {
    Query* q = linhasCheque();
    if (!b_exclui->isEnabled() || !temLinhas(q)) return;
    linha_->ExcluiRegistro(q);
    AtualizaTotal();
    AtualizaAdiciona();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(QObject*) {
    Query* q = chequesCheque();
    if (!SpeedButton1->isEnabled() || !q || !q->Active()) return;
    operacao = QStringLiteral("N");
    detalhe_->mostra_valor = q->IsEmpty();
    detalhe_->NovoRegistro(q);
    AtualizaAdiciona();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(QObject*) {
    Query* q = chequesCheque();
    if (!temLinhas(q)) return;
    operacao = QStringLiteral("A");
    detalhe_->B_Novo->setEnabled(operacao_cheque == u"N");
    detalhe_->AlteraRegistro(q);
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(QObject*) {
    Query* q = chequesCheque();
    if (!SpeedButton3->isEnabled() || !temLinhas(q)) return;
    detalhe_->ExcluiRegistro(q);
    AtualizaAdiciona();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::AtualizaAdiciona() {
    // One cheque may pay several titles and several cheques one title, never several for several.
    const bool varios = contaLinhas(linhasCheque()) > 1 && contaLinhas(chequesCheque()) >= 1;
    SpeedButton1->setEnabled(operacao_cheque == u"N" && !varios);
}

Decimal TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque() {
    const Decimal total = soma(chequesCheque(), "VALOR");
    Label_Total_Cheque->SetCaption(rtl::FormatFloat(kMascaraTela, total));
    return total;
}

Decimal TF_Recebimento_Titulo_Cheque::totalLinhas() { return soma(linhasCheque(), "VALOR_LIQUIDO"); }

void TF_Recebimento_Titulo_Cheque::B_OKClick(QObject*) {
    // 1. Equal to the cent, as the clerk reads them.
    if (rtl::FormatFloat(kMascaraComparacao, totalLinhas()) != rtl::FormatFloat(kMascaraComparacao, Valor_Total_Cheque()))
        Recusa(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\r\nProcessamento Cancelado."),
               MsgDlgType::mtWarning);
    // 2-3. The receipts and the links, all or nothing; a failure leaves the dialog open.
    if (operacao_cheque == u"N") {
        Query* linhas = linhasCheque();
        Query* cheques = chequesCheque();
        std::vector<qint64> titulos, chequesPre;
        auto chaves = [](Query* q, const char* campo, std::vector<qint64>& destino) {
            if (!q || !q->Active()) return;
            platform::db::ControlsOff quieto(*q, platform::db::ControlsOff::KeepRecord);
            for (q->First(); !q->Eof(); q->Next()) destino.push_back(q->FieldByName(QString::fromLatin1(campo)).Value().toLongLong());
        };
        chaves(linhas, "SEQUENCIAL_TITULO_RECEBER", titulos);
        chaves(cheques, "SEQUENCIAL_CHEQUE_PRE", chequesPre);
        platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            if (linhas && linhas->Active()) linhas->ApplyUpdates();
            Sql(QString::fromUtf8(Insere_Recebimento_Cheque_SQL))
                .Bind("TITULOS", platform::db::ArrayText(titulos))
                .Bind("CHEQUES", platform::db::ArrayText(chequesPre))
                .Exec();
        });
        if (linhas && linhas->Active()) linhas->CommitUpdates();
    }
    // 4.
    if (F_Recebimento_Titulo) F_Recebimento_Titulo->Reativa_Sql();
    fechando_ = true;
    SetModalResult(mrOk);
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(QObject*) {
    // The cheques go first: when their deletion fails the dialog stays open, so none is left
    // saved without its settlement.
    Cancelar_Operacao();
    fechando_ = true;
    SetModalResult(mrCancel);
}

void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao() {
    // The cheques first: when their deletion fails, the work rows are still there to retry.
    Query* cheques = chequesCheque();
    if (cheques && cheques->Active() && !cheques->IsEmpty()) {
        try {
            platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
                {
                    platform::db::ControlsOff quieto(*cheques);
                    while (!cheques->IsEmpty()) {
                        cheques->First();
                        cheques->Delete();
                    }
                }
                cheques->ApplyUpdates();
            });
        } catch (...) {
            cheques->CancelUpdates();
            throw;
        }
        cheques->CommitUpdates();
        Valor_Total_Cheque();
    }
    if (Query* linhas = linhasCheque(); linhas && linhas->Active()) {
        platform::db::ControlsOff quieto(*linhas);
        while (!linhas->IsEmpty()) {
            linhas->First();
            linhas->Delete();
        }
    }
}

void RegistraRecebimentoTituloCheque() {
    ScreenRegistry::Register(ScreenDef{QString::fromLatin1(kRecebimentoTituloCheque),
                                       [](Form* dono) { return Form::Create<TF_Recebimento_Titulo_Cheque>(dono); }, ModalRule::Modal, {}});
}

}  // namespace receivables
