// The line's account or PIX key copied into the title's supplier, where the supplier's next
// lines take their defaults from. Each change is logged with the column's old and new value.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::Field;
using platform::db::Params;

namespace {
const char kFormFornecedor[] = "F_Titulo_Pagar_Detalhe_Modalidade";
const char kAcaoFornecedor[] = "Atualiza Fornecedor";
}  // namespace

bool TF_Titulo_Pagar_Detalhe_Modalidade::PermiteAlterarFornecedor() {
    return platform::db::Sql(Q_PermiteAlterarFornecedor_SQL, {}).Value().toInt() == 1;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::executaAtualizacaoFornecedor(const char* sql, const Params& valores) {
    try {
        platform::db::Sql s(sql, valores);
        s.Bind("form", QString::fromLatin1(kFormFornecedor));
        s.Bind("action", QString::fromLatin1(kAcaoFornecedor));
        s.Bind("fornecedor", detalhe_->Lista()->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        // One statement: the row and its log rows are written together or not at all.
        s.Open();
        return true;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Erro ao atualizar os dados do fornecedor. (") + QString::fromUtf8(e.what()) + QStringLiteral(")"));
        return false;
    }
}

namespace {
void semPermissaoFornecedor() { Recusa(QStringLiteral("Usuário sem permissão para alterar o cadastro do fornecedor!")); }
}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaCadFornecedor() {
    if (!PermiteAlterarFornecedor()) semPermissaoFornecedor();
    const auto texto = [this](const char* c) { return campo(c)->AsString(); };
    Field* banco = campo("CODIGO_BANCO_FORNECEDOR");
    // A line without branch or account (a PIX line shows none) would erase the supplier's own;
    // bound as text, an empty one no longer fails on its own as a number would.
    if (texto("CODIGO_AGENCIA_FORNECEDOR").trimmed().isEmpty() || texto("CONTA_CORRENTE_FORNECEDOR").trimmed().isEmpty())
        Recusa(QStringLiteral("A modalidade não informa banco, agência e conta-corrente para o cadastro do fornecedor!"));
    // 4.1 Branch and account are texts on both rows: leading zeros and letters stay.
    const Params valores{{QStringLiteral("banco"), banco->IsNull() ? QVariant() : QVariant(banco->AsInteger())},
                         {QStringLiteral("agencia"), texto("CODIGO_AGENCIA_FORNECEDOR")},
                         {QStringLiteral("digito_agencia"), texto("DIGITO_AGENCIA_FORNECEDOR")},
                         {QStringLiteral("conta"), texto("CONTA_CORRENTE_FORNECEDOR")},
                         {QStringLiteral("digito_conta"), texto("DIGITO_CONTA_FORNECEDOR")}};
    // 4.2 and 4.3
    if (executaAtualizacaoFornecedor(Upd_FornecedorConta_SQL, valores))
        MessageDlg(QStringLiteral("Dados atualizados!"), MsgDlgType::mtWarning, mbOK);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(QObject*) {
    if (!PermiteAlterarFornecedor()) semPermissaoFornecedor();
    // 1.
    if (MessageDlg(QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                                  "fornecedor?"),
                   MsgDlgType::mtInformation, mbYes | mbNo) != mrYes)
        return;
    try {
        // 2.
        Field* banco = campo("CODIGO_BANCO_MODALIDADE");
        const long long b = banco->IsNull() ? 0 : banco->AsInteger();
        const QString forma = campo("MODALIDADE_PAGAMENTO")->AsString();
        const bool pix = (b == 341 || b == 237 || b == 41 || b == 637) && (forma == QLatin1String("45") || forma == QLatin1String("47"));
        if (!pix) return AtualizaCadFornecedor();
        // 3.1 A refused key ends in the silent abort, caught below.
        DBM_chave_pixExit(Componente<QObject>(QStringLiteral("DBM_chave_pix")));
        if (campo("CHAVE_PIX")->AsString().trimmed().isEmpty())
            Recusa(QStringLiteral("A modalidade não informa a chave PIX para o cadastro do fornecedor!"));
        // 3.2 and 3.3
        executaAtualizacaoFornecedor(Upd_FornecedorPix_SQL, {{QStringLiteral("tipo_chave"), campo("TIPO_CHAVE")->AsString()},
                                                              {QStringLiteral("chave_pix"), campo("CHAVE_PIX")->AsString()}});
    } catch (const std::exception& e) {
        // 5.
        MessageDlg(QStringLiteral("Não foi possível atualizar os dados no cad. do fornecedor! (") + QString::fromUtf8(e.what()) +
                       QStringLiteral(")"),
                   MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
}

}  // namespace payables
