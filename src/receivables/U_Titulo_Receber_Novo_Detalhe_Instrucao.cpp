#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSetState;

namespace instrucao_titulo {

Label* rotulo(QWidget* p, const char* nome, const char* texto, int x, int y) {
    auto* l = new Label(p, QString::fromLatin1(nome), QString::fromUtf8(texto));
    l->setGeometry(x, y + 3, 90, 18);
    return l;
}

// The instruction of a code as the dialog checks it: visible on receivable titles, with its
// complement kind and the user's right; null row when there is none.
struct Instrucao {
    bool existe = false;
    QString tipoComplemento, descricao;
    bool complemento = false;
    bool permitida = false;
};

Instrucao le(const QVariant& codigo) {
    platform::db::Sql s(QString::fromUtf8(InstrucaoCobranca_SQL));
    auto& q = s.Bind("CODIGO", codigo).Open();
    Instrucao i;
    if (q.IsEmpty()) return i;
    i.existe = true;
    i.tipoComplemento = q.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
    i.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    i.complemento = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger() == 1;
    i.permitida = q.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 1;
    return i;
}

void recusaInvalida() { MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), MsgDlgType::mtError, mbOK); }

void recusaSemPermissao(const Instrucao& i) {
    MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: \"%2\".  Por favor, verifique")
                   .arg(velmo::RetornaUsuario(), i.descricao),
               MsgDlgType::mtInformation, mbOK);
}

}  // namespace instrucao_titulo

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(Form* owner, TF_Titulo_Receber_Novo_Detalhe* titulo)
    : TF_DetailGrid2(owner), titulo_(titulo) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    setWindowTitle(QStringLiteral("Detalhes Instrução"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    DS_Instrucao = new DataSource(this, QStringLiteral("DS_Instrucao"));
    ListSource = DS_Instrucao;
    QWidget* p = Panel_Client;
    using instrucao_titulo::rotulo;
    rotulo(p, "Label1", "Data", 12, 12);
    DBEdit_Data = new DBDateEdit(p, QStringLiteral("DBEdit_Data"), DS_Instrucao, QStringLiteral("DATA"));
    DBEdit_Data->setGeometry(110, 12, 100, 22);
    rotulo(p, "Label2", "Instrução", 12, 40);
    DBEdit1 = new DBNumberEdit(p, QStringLiteral("DBEdit1"), DS_Instrucao, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    DBEdit1->setGeometry(110, 40, 70, 22);
    b_instrucao = new SpeedButton(p, QStringLiteral("b_instrucao"), QStringLiteral("..."));
    b_instrucao->setGeometry(184, 40, 26, 22);
    DBEdit_Descricao = new DBEdit(p, QStringLiteral("DBEdit_Descricao"), DS_Instrucao, QStringLiteral("DESCRICAO"));
    DBEdit_Descricao->setGeometry(216, 40, 300, 22);
    DBEdit_Descricao->SetReadOnly(true);
    rotulo(p, "Label3", "Complemento", 12, 68);
    DBEdit_Complemento = new DBEdit(p, QStringLiteral("DBEdit_Complemento"), DS_Instrucao, QStringLiteral("COMPLEMENTO"));
    DBEdit_Complemento->setGeometry(110, 68, 200, 22);
    DBEdit_Complemento->SetMaxLength(100);
    rotulo(p, "Label4", "Observação", 12, 96);
    DBMemo_Observacao = new DBMemo(p, QStringLiteral("DBMemo_Observacao"), DS_Instrucao, QStringLiteral("OBSERVACAO"));
    DBMemo_Observacao->setGeometry(110, 96, 406, 110);
    DBMemo_Observacao->SetMaxLength(1024);
    FirstTabField = DBEdit_Data;
    resize(540, 260);

    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
    b_instrucao->OnClick = [this](QObject* s) { b_instrucaoClick(s); };
}

bool TF_Titulo_Receber_Novo_Detalhe_Instrucao::tituloInserido() const {
    return titulo_ && titulo_->MainTable && titulo_->MainTable->State() == DataSetState::Insert;
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(QObject* sender) {
    TF_DetailGrid2::FormShow(sender);
    const bool nova = MainTable && MainTable->State() == DataSetState::Insert;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit_Data, DBEdit1, DBEdit_Complemento, DBEdit_Descricao, b_instrucao})
        w->setEnabled(nova);
    platform::db::DataSet* titulo = titulo_ ? titulo_->MainTable : nullptr;
    if (titulo && titulo->State() == DataSetState::Insert) {
        if (nova) MainTable->FieldByName(QStringLiteral("DATA")).SetValue(velmo::RetornaDataServidor());
        DBEdit_Data->setEnabled(false);
    } else if (titulo && titulo->State() == DataSetState::Edit) {
        DBEdit_Data->setEnabled(false);
    }
    if (DBEdit1->isEnabled() && DBEdit1->isVisibleTo(this)) SetActiveControl(DBEdit1);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    const QVariant codigo = MainTable->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
    platform::db::Field& complemento = MainTable->FieldByName(QStringLiteral("COMPLEMENTO"));
    if (codigo.isNull() || codigo.toString().isEmpty()) {
        complemento.SetValue(QVariant());
        return;
    }
    const instrucao_titulo::Instrucao i = instrucao_titulo::le(codigo);
    if (!i.existe) {
        instrucao_titulo::recusaInvalida();
        MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetValue(QVariant());
        // The focus stays on the code.
        rtl::Abort();
    }
    if (!i.permitida) {
        instrucao_titulo::recusaSemPermissao(i);
        rtl::Abort();
    }
    DBEdit_Complemento->SetEditMask(QString());
    if (i.complemento) {
        DBEdit_Complemento->setEnabled(true);
        SetColor(DBEdit_Complemento, clWindow());
        DBEdit_Complemento->SetReadOnly(false);
        if (i.tipoComplemento == QLatin1String("D")) {
            DBEdit_Complemento->SetEditMask(QStringLiteral("99/99/0000"));
        } else if (i.tipoComplemento == QLatin1String("V")) {
            complemento.SetAsString(QStringLiteral("."));
            DBEdit_Complemento->SetReadOnly(true);
        }
    } else {
        complemento.SetAsString(QStringLiteral("."));
        DBEdit_Complemento->setEnabled(false);
        SetColor(DBEdit_Complemento, clMenu());
    }
    MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(i.descricao);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3 && b_instrucao->isEnabled()) b_instrucaoClick(sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(QObject* sender) {
    SetActiveControl(DBEdit1);
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa || !MainTable) return;
    pesquisa->Query->SetSql(QString::fromUtf8(PesquisaInstrucaoCobranca_SQL));
    pesquisa->ResultField = 2;
    pesquisa->WordSearch = true;
    const QVariant codigo = pesquisa->Open();
    if (codigo.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetValue(codigo);
    DBEdit1Exit(sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(QObject* sender) {
    if (DBEdit1->isEnabled() && DBEdit1->isVisibleTo(this)) SetActiveControl(DBEdit1);
    TF_DetailGrid2::B_NovoClick(sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() {
    if (ListSource) ListSource->SetDataSet(MainTable);
    if (MainTable) MainTable->Append();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Grava() {
    if (MainTable && MainTable->State() == DataSetState::Insert) {
        MainTable->UpdateRecord();
        const QVariant codigo = MainTable->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
        // Without a code the title's rules refuse the post with their own message.
        if (!codigo.isNull() && !codigo.toString().trimmed().isEmpty()) {
            const instrucao_titulo::Instrucao i = instrucao_titulo::le(codigo);
            if (!i.existe) {
                instrucao_titulo::recusaInvalida();
                rtl::Abort();
            }
            if (!i.permitida) {
                instrucao_titulo::recusaSemPermissao(i);
                rtl::Abort();
            }
        }
    }
    if (!tituloInserido()) {
        TF_DetailGrid2::Grava();
        return;
    }
    ExecutaOnExit();
    if (MainTable) MainTable->Post();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormClose(QObject* sender, CloseAction& action) {
    // On a title not stored yet, posted instructions wait for the title's save.
    if (tituloInserido() && MainTable && !MainTable->Editing()) return;
    TF_DetailGrid2::FormClose(sender, action);
}

}  // namespace receivables
