#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"

namespace receivables {

using namespace platform::ui;
using rtl::Decimal;

platform::ui::GlobalForm<TF_Recebimento_Titulo_Banco_Detalhe> F_Recebimento_Titulo_Banco_Detalhe;

namespace {

Label* rotulo(QWidget* p, const char* texto, int x, int y, int w = 100) {
    auto* l = new Label(p, QString(), QString::fromUtf8(texto));
    l->setGeometry(x, y + 3, w, 18);
    return l;
}

template <class T>
T* campo(QWidget* p, const char* nome, DataSource* ds, const char* field, int x, int y, int w) {
    auto* e = new T(p, QString::fromLatin1(nome), ds, QString::fromLatin1(field));
    e->setGeometry(x, y, w, 22);
    return e;
}

void liga(QWidget* w, bool on) {
    w->setEnabled(on);
    SetColor(w, on ? clWindow() : clMenu());
}

}  // namespace

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento Título"));
    F_Recebimento_Titulo_Banco_Detalhe = this;
    DS_Recebimento_Titulo = new DataSource(this, QStringLiteral("DS_Recebimento_Titulo"));
    ListSource = DS_Recebimento_Titulo;
    QWidget* p = Panel_Client;
    auto* ds = DS_Recebimento_Titulo;
    rotulo(p, "Título", 12, 10);
    Label_Titulo = new Label(p, QStringLiteral("Label_Titulo"));
    Label_Titulo->setGeometry(120, 13, 200, 18);
    rotulo(p, "Vencimento", 330, 10);
    DBText_Vencimento = campo<DBText>(p, "DBText_Vencimento", ds, "DATA_VENCIMENTO", 430, 10, 100);
    rotulo(p, "Valor", 12, 36);
    DBText_Valor = campo<DBText>(p, "DBText_Valor", ds, "VALOR", 120, 36, 120);
    rotulo(p, "Valor em Aberto", 330, 36);
    DBText_Aberto = campo<DBText>(p, "DBText_Aberto", ds, "VALOR_ABERTO", 430, 36, 120);
    rotulo(p, "Data", 12, 64);
    DBEdit_Data = campo<DBDateEdit>(p, "DBEdit_Data", ds, "DATA", 120, 64, 100);
    DBEdit_Data->setEnabled(false);
    RadioButton1 = new QRadioButton(QStringLiteral("&Bruto"), p);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(12, 92, 100, 22);
    RadioButton1->setChecked(true);
    DBEdit_Bruto = campo<DBNumberEdit>(p, "DBEdit_Bruto", ds, "VALOR_BRUTO", 120, 92, 120);
    RadioButton2 = new QRadioButton(QStringLiteral("&Líquido"), p);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(12, 120, 100, 22);
    DBEdit_Liquido = campo<DBNumberEdit>(p, "DBEdit_Liquido", ds, "VALOR_LIQUIDO", 120, 120, 120);

    rotulo(p, "Acréscimo", 12, 152);
    DBEdit_Acrescimo1 = campo<DBNumberEdit>(p, "DBEdit_Acrescimo1", ds, "ACRESCIMO1", 120, 152, 100);
    DBEdit11 = campo<DBNumberEdit>(p, "DBEdit11", ds, "CONTA_CA1", 230, 152, 100);
    rotulo(p, "Acréscimo", 12, 180);
    DBEdit_Acrescimo2 = campo<DBNumberEdit>(p, "DBEdit_Acrescimo2", ds, "ACRESCIMO2", 120, 180, 100);
    DBEdit12 = campo<DBNumberEdit>(p, "DBEdit12", ds, "CONTA_CA2", 230, 180, 100);
    rotulo(p, "Desconto", 12, 208);
    DBEdit_Desconto1 = campo<DBNumberEdit>(p, "DBEdit_Desconto1", ds, "DESCONTO1", 120, 208, 100);
    DBEdit13 = campo<DBNumberEdit>(p, "DBEdit13", ds, "CONTA_CD1", 230, 208, 100);
    rotulo(p, "Desconto", 12, 236);
    DBEdit_Desconto2 = campo<DBNumberEdit>(p, "DBEdit_Desconto2", ds, "DESCONTO2", 120, 236, 100);
    DBEdit14 = campo<DBNumberEdit>(p, "DBEdit14", ds, "CONTA_CD2", 230, 236, 100);
    struct Def {
        DBNumberEdit *valor, *conta;
        SpeedButton** busca;
        Label** descricao;
        const char *nomeBusca, *nomeDescricao, *campoValor, *campoConta, *falta;
    };
    const Def defs[4] = {
        {DBEdit_Acrescimo1, DBEdit11, &b_ca1, &Label_CA1, "b_ca1", "Label_CA1", "ACRESCIMO1", "CONTA_CA1", "Falta Conta Acréscimo 1 !"},
        {DBEdit_Acrescimo2, DBEdit12, &b_ca2, &Label_CA2, "b_ca2", "Label_CA2", "ACRESCIMO2", "CONTA_CA2", "Falta Conta Acréscimo 2 !"},
        {DBEdit_Desconto1, DBEdit13, &b_cd1, &Label_CD1, "b_cd1", "Label_CD1", "DESCONTO1", "CONTA_CD1", "Falta Conta Desconto 1 !"},
        {DBEdit_Desconto2, DBEdit14, &b_cd2, &Label_CD2, "b_cd2", "Label_CD2", "DESCONTO2", "CONTA_CD2", "Falta Conta Desconto 2 !"},
    };
    for (int i = 0; i < 4; ++i) {
        const Def& d = defs[i];
        *d.busca = new SpeedButton(p, QString::fromLatin1(d.nomeBusca), QStringLiteral("..."));
        (*d.busca)->setGeometry(334, d.valor->y(), 24, 22);
        *d.descricao = new Label(p, QString::fromLatin1(d.nomeDescricao));
        (*d.descricao)->setGeometry(364, d.valor->y() + 3, 260, 18);
        linhas_[i] = Linha{d.valor, d.conta, *d.busca, *d.descricao, d.campoValor, d.campoConta, d.falta};
    }
    rotulo(p, "Observações", 12, 266);
    DBMemo_Observacao = new DBMemo(p, QStringLiteral("DBMemo_Observacao"), ds, QStringLiteral("OBSERVACAO"));
    DBMemo_Observacao->setGeometry(120, 266, 500, 70);
    DBMemo_Observacao->SetMaxLength(512);
    resize(650, 400);

    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::clicked, this, [this, r] { Dispatch(r, [this] { Verifica_Opcao(); }); });
    for (DBNumberEdit* e : {DBEdit_Bruto, DBEdit_Liquido, DBEdit_Acrescimo1, DBEdit_Acrescimo2, DBEdit_Desconto1, DBEdit_Desconto2})
        e->OnExit = [this](QObject*) { Atualiza_Valor(); };
    for (const Linha& l : linhas_) {
        l.conta->OnExit = [this, &l](QObject*) { contaExit(l); };
        l.busca->OnClick = [this, &l](QObject*) { pesquisaConta(l); };
        LigaPesquisaF3(l.conta, l.busca);
    }
}

bool TF_Recebimento_Titulo_Banco_Detalhe::devolucao() const { return F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao; }

QVariant TF_Recebimento_Titulo_Banco_Detalhe::empresaLocal() const {
    if (!F_Recebimento_Titulo) return 0;
    const QVariant k = F_Recebimento_Titulo->DBLookupComboBox1->KeyValue();
    return k.isNull() ? QVariant(0) : k;
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(QObject* sender) {
    // 1. The first field to focus.
    DBEdit_Liquido->setEnabled(true);
    FirstTabField = DBEdit_Data->isEnabled() ? static_cast<QWidget*>(DBEdit_Data)
                    : RadioButton1->isChecked() ? static_cast<QWidget*>(DBEdit_Bruto)
                                                 : static_cast<QWidget*>(DBEdit_Liquido);
    TF_DetailGrid2::FormShow(sender);
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    if (MainTable && MainTable->Active())
        Label_Titulo->SetCaption(MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString() + QStringLiteral("-") +
                                 MainTable->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
    // 2. Gross or net.
    Verifica_Opcao();
    // 3. The line permissions of the Local company; no parameter row: none.
    platform::db::Sql s(QString::fromUtf8(Q_Permissoes_Linha_SQL));
    auto& q = s.Bind("EMPRESA", empresaLocal()).Open();
    const char* contas[4] = {"REC_ACRESCIMO1_PERMITE_CONTA", "REC_ACRESCIMO2_PERMITE_CONTA", "REC_DESCONTO1_PERMITE_CONTA",
                             "REC_DESCONTO2_PERMITE_CONTA"};
    const char* valores[4] = {"REC_ACRESCIMO1_PERMITE_VALOR", "REC_ACRESCIMO2_PERMITE_VALOR", "REC_DESCONTO1_PERMITE_VALOR",
                              "REC_DESCONTO2_PERMITE_VALOR"};
    for (int i = 0; i < 4; ++i) {
        const bool conta = !q.IsEmpty() && q.FieldByName(QString::fromLatin1(contas[i])).AsInteger() == 1;
        const bool valor = !q.IsEmpty() && q.FieldByName(QString::fromLatin1(valores[i])).AsInteger() == 1;
        liga(linhas_[i].conta, conta);
        linhas_[i].busca->setEnabled(conta);
        linhas_[i].valor->setEnabled(valor);
    }
    // 4. The accounts' descriptions.
    for (const Linha& l : linhas_) contaExit(l);
    // The line was prepared with the title's updated value as its net: it shows the net its
    // amounts give, which a save stores; an amendment's amounts stay as they were settled.
    if (!DBEdit_Bruto->isReadOnly()) Atualiza_Valor();
}

void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao() {
    const bool bruto = RadioButton1->isChecked();
    liga(DBEdit_Bruto, bruto);
    liga(DBEdit_Liquido, !bruto);
}

void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor() {
    if (!MainTable || !MainTable->Editing()) return;
    auto valor = [this](const char* n) { return MainTable->FieldByName(QString::fromLatin1(n)).AsDecimal(); };
    const Decimal encargos = valor("ACRESCIMO1") + valor("ACRESCIMO2") - valor("DESCONTO1") - valor("DESCONTO2");
    if (RadioButton1->isChecked())
        MainTable->FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsDecimal(valor("VALOR_BRUTO") + encargos);
    else
        MainTable->FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsDecimal(valor("VALOR_LIQUIDO") - encargos);
}

void TF_Recebimento_Titulo_Banco_Detalhe::contaExit(const Linha& l) {
    QString descricao;
    if (MainTable && MainTable->Active()) {
        const QVariant conta = MainTable->FieldByName(QString::fromLatin1(l.campoConta)).Value();
        if (!conta.isNull() && !conta.toString().isEmpty())
            descricao = platform::db::Sql(QString::fromUtf8(Descricao_Conta_Linha_SQL))
                            .Bind("CONTA", conta)
                            .Bind("EMPRESA", empresaLocal())
                            .Text();
    }
    l.descricao->SetCaption(descricao);
}

void TF_Recebimento_Titulo_Banco_Detalhe::pesquisaConta(const Linha& l) {
    SetActiveControl(l.conta);
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa || !MainTable) return;
    pesquisa->Query->SetSql(QString::fromUtf8(Pesquisa_Conta_Linha_SQL));
    pesquisa->Query->ParamByName(QStringLiteral("EMPRESA")).setValue(empresaLocal());
    pesquisa->ResultField = 2;
    pesquisa->WordSearch = true;
    const QVariant conta = pesquisa->Open();
    if (conta.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QString::fromLatin1(l.campoConta)).SetValue(conta);
    contaExit(l);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(QObject* sender) {
    // 1. The current control's exit rule, then the recomputation.
    ExecutaOnExit();
    if (MainTable && MainTable->Editing()) MainTable->UpdateRecord();
    Atualiza_Valor();
    if (!MainTable || !MainTable->Editing()) return;
    // 2. The screen's totals.
    auto valor = [this](const char* n) { return MainTable->FieldByName(QString::fromLatin1(n)).AsDecimal(); };
    if (auto* f = MainTable->FindField(QStringLiteral("ACRESCIMOS"))) f->SetAsDecimal(valor("ACRESCIMO1") + valor("ACRESCIMO2"));
    if (auto* f = MainTable->FindField(QStringLiteral("DESCONTOS"))) f->SetAsDecimal(valor("DESCONTO1") + valor("DESCONTO2"));
    // 3. A line with an amount needs its account.
    for (const Linha& l : linhas_) {
        const QVariant conta = MainTable->FieldByName(QString::fromLatin1(l.campoConta)).Value();
        if (valor(l.campoValor).sign() > 0 && (conta.isNull() || conta.toString().trimmed().isEmpty())) {
            MessageDlg(QString::fromUtf8(l.falta), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
    }
    // 4. In return mode the line goes to the session's work rows only (nothing is committed
    // here): the caller and the bank confirmation read the edited amounts.
    if (devolucao()) {
        MainTable->Post();
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
        Tag = 1;
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(sender);
    Tag = 1;
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(QObject* sender) {
    ExecutaOnExit();
    if (MainTable && MainTable->Editing()) MainTable->UpdateRecord();
    Atualiza_Valor();
    Tag = 0;
    if (devolucao()) {
        Close();
        return;
    }
    TF_DetailGrid2::B_SairClick(sender);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(QObject* sender, CloseAction& action) {
    // In return mode leaving asks nothing: the edit is dropped by the caller.
    if (devolucao()) return;
    TF_DetailGrid2::FormClose(sender, action);
}

}  // namespace receivables
