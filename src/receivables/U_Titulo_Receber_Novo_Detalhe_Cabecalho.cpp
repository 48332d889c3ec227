// The title detail's header: each code edit's search (F3 presses its button), the lookups and
// checks run on leaving an edit, and the bank-account check of the store.
#include "frame/U_ContaContabil.h"
#include "frame/U_ContaContabil_SQL.h"
#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Query;
using platform::db::Sql;

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }
// Blank text counts as empty, not only null: a column holding two spaces is treated as not filled
// in.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }
// Codes count as unset when they are null, blank or exactly "0". The comparison is made on text,
// so "0.00" or "00" is not taken for zero; use this for integer codes, not for amounts.
bool zeroOuVazio(const QVariant& v) { return vazio(v) || v.toString().trimmed() == QLatin1String("0"); }

// Keeps the enabled state and the colour in step. AdrockDBRadioGroup1Change copies the bank edit's
// colour to the account edit, so switching a widget without its colour would carry over there too.
void liga(QWidget* w, bool ligado) {
    w->setEnabled(ligado);
    SetColor(w, ligado ? clWindow() : clBtnFace());
}

// A null or blank value becomes a default Decimal instead of reaching the text conversion, so the
// calculations below can take columns the clerk has not filled in.
rtl::Decimal decimal(const QVariant& v) { return vazio(v) ? rtl::Decimal() : rtl::Decimal::fromString(v.toString().trimmed()); }

// These numbers are compared directly with the radio group's ItemIndex, so they must follow the
// order of its items.
enum Origem { oDiversos = 0, oPrevisoes = 1, oFaturamento = 2 };

}  // namespace

// A missing MainTable counts as not editing. Most exits below test this first, so that merely
// walking through the edits of a row being viewed does not write to it.
bool TF_Titulo_Receber_Novo_Detalhe::editaOuInsere() const { return MainTable && MainTable->Editing(); }

// Creates the two helper queries and connects the edits and buttons to their rules. It has to run
// before the rules that use Q_Parametro or Q_ContaContabil, and before the function members
// assigned here are called.
void TF_Titulo_Receber_Novo_Detalhe::ligaCabecalho() {
    Q_Parametro = velmo::CriaConsulta(this, "Q_Parametro", Q_Parametro_SQL);
    Q_ContaContabil = velmo::CriaConsulta(this, "Q_ContaContabil", velmo::ContaContabilObjetoCusto_SQL);

    // These members hold functions, unlike the exits that are plain methods. The widget events
    // further down call them by name when the event happens, so assigning another function to the
    // member later also changes what the event does.
    DBEdit_EmpenhoExit = [this] {
        if (editaOuInsere() && !DBEdit_Empenho->text().trimmed().isEmpty()) DBEdit_EmpenhoExitRegra();
    };
    // Remembers the bank on entry, so that DBEdit_BancoExitRegra can tell a changed code from an
    // edit that was only passed through.
    DBEdit_BancoEnter = [this] { OldCodBanco = valor("CODIGO_BANCO").toLongLong(); };
    DBEdit_BancoExit = [this] { DBEdit_BancoExitRegra(); };
    DBEdit_EmpresaExit = [this] { DBEdit_EmpresaExitRegra(); };
    verifica_conta_contabil = [this] { verificaContaContabil(valor("CODIGO_EMPENHO")); };

    const auto saida = [](DBEdit* e, std::function<void()> f) {
        e->OnExit = [f](QObject*) { f(); };
    };
    saida(DBEdit_Cliente, [this] { DBEdit_ClienteExit(); });
    saida(DBEdit_Cedente, [this] { DBEdit_CedenteExit(); });
    saida(DBEdit_Emitente, [this] { DBEdit_EmitenteExit(); });
    saida(DBEdit_Representante, [this] { DBEdit_RepresentanteExit(); });
    saida(DBEdit_Empenho, [this] { DBEdit_EmpenhoExit(); });
    saida(DBEdit_ObjetoCusto, [this] { DBEdit_ObjetoCustoExit(); });
    saida(DBEdit_EspecieTitulo, [this] { DBEdit_EspecieTituloExit(); });
    saida(DBEdit_Especie, [this] { DBEdit_EspecieExit(); });
    saida(DBEdit_Banco, [this] { DBEdit_BancoExit(); });
    DBEdit_Banco->OnEnter = [this](QObject*) { DBEdit_BancoEnter(); };
    DBEdit_Conta->OnChange = [this](QObject*) { DBEdit_ContaChange(); };
    saida(DBEdit_Conta, [this] { DBEdit_ContaExit(); });
    saida(DBEdit_Empresa, [this] { DBEdit_EmpresaExit(); });
    saida(DBEdit_EmpresaLocal, [this] { DBEdit_EmpresaLocalExit(); });
    saida(DBEdit_Moeda, [this] { DBEdit_MoedaExit(); });
    saida(DBEdit_Valor, [this] { DBEdit_ValorExit(); });
    DBEdit_Desconto->OnEnter = [this](QObject*) { DBEdit_DescontoEnter(); };
    saida(DBEdit_Desconto, [this] { DBEdit_DescontoExit(); });
    // Leaving the exchange closing value runs the discount's exit as well, so a change to that
    // exit affects both edits.
    saida(DBEdit_ValorFechamentoCambio, [this] { DBEdit_DescontoExit(); });
    saida(DBEdit_VencimentoOriginal, [this] { DBEdit_VencimentoOriginalExit(); });
    saida(DBEdit_IndiceLucroPerda, [this] { DBEdit_IndiceLucroPerdaExit(); });
    AdrockDBRadioGroup1->OnClick = [this](QObject*) { AdrockDBRadioGroup1Change(); };

    // One row for each searchable edit: the edit, its button and what the click does. Most clicks
    // go through pesquisa with the column to fill and the edit's own exit, so a value picked in
    // the search passes the same lookups and refusals as a typed one.
    const struct {
        DBEdit* edit;
        SpeedButton* botao;
        std::function<void()> clique;
    } botoes[] = {
        {DBEdit_Cliente, SB_Cliente, [this] { pesquisa(DBEdit_Cliente, "CODIGO_CLIENTE", u8(PesquisaCliente_SQL), 2, true, [this] { DBEdit_ClienteExit(); }); }},
        {DBEdit_Cedente, SB_Cedente, [this] { pesquisa(DBEdit_Cedente, "CODIGO_CEDENTE", u8(PesquisaCliente_SQL), 2, true, [this] { DBEdit_CedenteExit(); }); }},
        {DBEdit_Emitente, SB_Emitente,
         [this] { pesquisa(DBEdit_Emitente, "CODIGO_CLIENTE_EMITENTE", u8(PesquisaEmitente_SQL), 2, true, [this] { DBEdit_EmitenteExit(); }); }},
        {DBEdit_Representante, SB_Representante,
         [this] { pesquisa(DBEdit_Representante, "CODIGO_REPRESENTANTE", u8(PesquisaRepresentante_SQL), 2, true, [this] { DBEdit_RepresentanteExit(); }); }},
        {DBEdit_Empenho, SB_Empenho, [this] { pesquisa(DBEdit_Empenho, "CODIGO_EMPENHO", u8(PesquisaEmpenho_SQL), 2, true, [this] { DBEdit_EmpenhoExit(); }); }},
        {DBEdit_ObjetoCusto, SB_ObjetoCusto, [this] { SB_ObjetoCustoClick(); }},
        {DBEdit_EspecieTitulo, SB_EspecieTitulo,
         [this] { pesquisa(DBEdit_EspecieTitulo, "CODIGO_ESPECIE", u8(PesquisaEspecieTitulo_SQL), 2, false, [this] { DBEdit_EspecieTituloExit(); }); }},
        {DBEdit_Especie, SB_Especie,
         [this] { pesquisa(DBEdit_Especie, "ID_ESPECIE_COBRANCA", u8(PesquisaEspecieCobranca_SQL), 1, true, [this] { DBEdit_EspecieExit(); }); }},
        {DBEdit_Banco, SB_Banco, [this] { pesquisa(DBEdit_Banco, "CODIGO_BANCO", u8(PesquisaBanco_SQL), 2, true, [this] { DBEdit_BancoExit(); }); }},
        {DBEdit_Moeda, SB_Moeda, [this] { pesquisa(DBEdit_Moeda, "CODIGO_INDICE", u8(PesquisaIndice_SQL), 2, false, [this] { DBEdit_MoedaExit(); }); }},
        {DBEdit_IndiceLucroPerda, SB_IndiceLucroPerda,
         [this] { pesquisa(DBEdit_IndiceLucroPerda, "CODIGO_INDICE_LUCRO_PERDA", u8(PesquisaIndice_SQL), 2, false, [this] { DBEdit_IndiceLucroPerdaExit(); }); }},
        {DBEdit_Empresa, SB_Empresa, [this] { pesquisa(DBEdit_Empresa, "CODIGO_EMPRESA", u8(PesquisaEmpresa_SQL), 2, true, [this] { DBEdit_EmpresaExit(); }); }},
        {DBEdit_EmpresaLocal, SB_EmpresaLocal,
         [this] { pesquisa(DBEdit_EmpresaLocal, "CODIGO_EMPRESA_LOCAL", u8(PesquisaEmpresa_SQL), 2, true, [this] { DBEdit_EmpresaLocalExit(); }); }},
        {DBEdit_Conta, SB_Conta, [this] { SB_ContaClick(); }},
    };
    for (const auto& b : botoes) {
        // The function is copied into the handler because botoes is local to this method; a
        // reference to its row would dangle as soon as the method returns.
        b.botao->OnClick = [f = b.clique](QObject*) { f(); };
        b.edit->OnKeyDown = [botao = b.botao](QObject*, int& key, Qt::KeyboardModifiers) {
            // The button's state also governs the key: when DBEdit_EspecieExit disables SB_Banco
            // because the bank is fixed by the charge kind, F3 in the bank edit does nothing
            // either.
            if (key == Qt::Key_F3 && botao->isEnabled()) botao->Click();
        };
    }
}

// Runs the shared search dialog for one code and stores the choice in coluna. resultado becomes
// the dialog's ResultField and palavra its WordSearch. The row goes into edit state only after
// something was chosen, so a cancelled search leaves it as it was.
void TF_Titulo_Receber_Novo_Detalhe::pesquisa(DBEdit* edit, const char* coluna, const QString& sql, int resultado, bool palavra,
                                              const std::function<void()>& saida) {
    FocaSePuder(edit);
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p || !MainTable) return;
    p->Query->Close();
    p->Query->SetSql(sql);
    // The searches' own conditions, from the title and the configuration.
    const auto par = [p](const char* n, const QVariant& v) {
        // The statements passed in do not all have the same parameters. Each value is set only
        // where the statement has a parameter of that name, which lets one list serve them all.
        if (auto* x = p->Query->ParamsList().find(QString::fromLatin1(n))) x->setValue(v);
    };
    par("filtra", velmo::RetornaConfig(QStringLiteral("FILTRA_AGENTE_TITULO_RECEBER")).toInt());
    par("codigo_cliente", valor("CODIGO_CLIENTE"));
    par("unificado", plano_contas_unificado);
    par("codigo_empresa", valor("CODIGO_EMPRESA"));
    p->ResultField = resultado;
    p->WordSearch = palavra;
    const QVariant escolhido = p->Open();
    if (escolhido.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    campo(coluna).SetValue(escolhido);
    // Runs after the column is set, because the exits read the code from the row and not from the
    // dialog.
    if (saida) saida();
}

// Has its own search because the list may depend on the ledger account. With
// plano_contas_unificado at 1 and POSSUI_OBJETO_CUSTO above 1, say 2, the search gets restrito 1
// and the account code; at 0 or 1, or with no account row, it gets restrito 0 and a null account.
void TF_Titulo_Receber_Novo_Detalhe::SB_ObjetoCustoClick() {
    FocaSePuder(DBEdit_ObjetoCusto);
    if (!MainTable) return;
    int restrito = 0;
    QVariant conta;
    if (plano_contas_unificado == 1) {
        // Must come before the test below, which reads the Q_ContaContabil that this call works
        // with for the row's current CODIGO_EMPENHO.
        verificaContaContabil(valor("CODIGO_EMPENHO"));
        if (!Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1) {
            restrito = 1;
            conta = Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
        }
    }
    const QVariant escolhido =
        velmo::PesquisaPalavras5(PesquisaObjetoCusto_SQL, {{"restrito", restrito}, {"codigo_conta_contabil", conta}}, 2, 1, 1);
    if (escolhido.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    campo("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
    DBEdit_ObjetoCustoExit();
}

// Searches the accounts of the row's bank and local company and returns the chosen row's column
// colunaRetorno, or a null value when nothing is chosen or there is no search form. It writes
// nothing to the title; the callers do that.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
    QVariant resultado;
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p) return resultado;
    p->Query->Close();
    p->Query->SetSql(u8(PesquisaContaCorrente_SQL));
    // ParamByName is used directly here, unlike in pesquisa, because the statement is fixed: a
    // parameter renamed in PesquisaContaCorrente_SQL must be renamed here as well.
    p->Query->ParamByName(QStringLiteral("codigo_banco")).setValue(valor("CODIGO_BANCO"));
    p->Query->ParamByName(QStringLiteral("empresa_local")).setValue(nUtilizaEmpresaLocal);
    p->Query->ParamByName(QStringLiteral("codigo_empresa")).setValue(valor("CODIGO_EMPRESA_LOCAL"));
    p->ResultField = colunaRetorno;
    p->WordSearch = true;
    resultado = p->Open();
    return resultado;
}

void TF_Titulo_Receber_Novo_Detalhe::SB_ContaClick() {
    FocaSePuder(DBEdit_Conta);
    if (!MainTable) return;
    // Column 5 is used as the account's key, SEQUENCIAL_CONTA_CORRENTE, here and in
    // DBEdit_ContaExit. Changing the column order of the search statement means changing both
    // calls.
    const QVariant chave = pesquisaContaCorrente(5);
    if (chave.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(chave);
    // The number and name are read again by key, since the number alone can belong to several
    // accounts. If the key finds no row, both are cleared.
    Sql conta(Q_ContaPorChave_SQL, {{"sequencial_conta_corrente", chave}});
    auto& c = conta.Open();
    campo("NUMERO_CONTA").SetValue(c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("NUMERO_CONTA")).Value());
    campo("NOME_CONTA_CORRENTE").SetValue(c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("NOME")).Value());
    // Reset last, after the fields were written: a change event raised by filling the account
    // number sets the flag, and leaving the edit would then search by number and could replace the
    // account just picked.
    PesquisarConta = false;
}

// ---- exits ----

namespace {

// The name of a client or agent into the row's description column; an inactive entity of a row
// found is refused with the message.
void descricaoDeEntidade(platform::db::Query& q, platform::db::Field& descricao, const char* mensagem) {
    // The name is written before the activity check, so the row already shows whose code was
    // refused. A code that finds no row clears the name and is not refused here.
    descricao.SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("ID_ENTIDADE")).IsNull() &&
        velmo::EntidadeAtiva(q.FieldByName(QStringLiteral("ID_ENTIDADE")).Value().toLongLong()) == 0)
        Recusa(u8(mensagem), MsgDlgType::mtError);
}

}  // namespace

// Fills the client's name and tax number, and offers the client as assignor while none is set.
// With client 15 and assignor null or 0, the assignor becomes 15 and its own exit runs to fetch
// the name; an assignor already entered, say 20, is kept.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ClienteExit() {
    if (!editaOuInsere() || DBEdit_Cliente->text().trimmed().isEmpty()) return;
    Sql leitura(Q_ClienteCabecalho_SQL, {{"codigo_cliente", valor("CODIGO_CLIENTE")}});
    auto& c = leitura.Open();
    descricaoDeEntidade(c, campo("RAZAO_SOCIAL_CLIENTE"),
                        "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    Label_CNPJ->SetCaption(c.IsEmpty() ? QString() : c.FieldByName(QStringLiteral("CGC")).AsString());
    if (zeroOuVazio(valor("CODIGO_CEDENTE"))) {
        campo("CODIGO_CEDENTE").SetValue(valor("CODIGO_CLIENTE"));
        DBEdit_CedenteExit();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_CedenteExit() {
    if (!editaOuInsere() || DBEdit_Cedente->text().trimmed().isEmpty()) return;
    Sql leitura(Q_ClienteCabecalho_SQL, {{"codigo_cliente", valor("CODIGO_CEDENTE")}});
    descricaoDeEntidade(leitura.Open(), campo("RAZAO_SOCIAL_CEDENTE"),
                        "Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

// Unlike the client and assignor exits, this one also runs with an empty edit. Clearing the code
// then finds no row, which empties the description instead of leaving the old name beside it.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmitenteExit() {
    if (!editaOuInsere()) return;
    Sql leitura(Q_ClienteCabecalho_SQL, {{"codigo_cliente", valor("CODIGO_CLIENTE_EMITENTE")}});
    descricaoDeEntidade(leitura.Open(), campo("EMITENTE"),
                        "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_RepresentanteExit() {
    if (!editaOuInsere()) return;
    Sql leitura(Q_RepresentanteCabecalho_SQL, {{"codigo_representante", valor("CODIGO_REPRESENTANTE")}});
    descricaoDeEntidade(leitura.Open(), campo("RAZAO_SOCIAL_REPRESENTANTE"),
                        "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

// Fills the description and then checks the account according to the plan in use. Any
// plano_contas_unificado other than 0 reads the unified statement, with the company as an extra
// key, while only the value 1 also applies the cost object rule. A code with no row passes without
// a message.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmpenhoExitRegra() {
    const QVariant empenho = valor("CODIGO_EMPENHO");
    campo("DESCRICAO_EMPENHO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                                 QStringLiteral("CODIGO_EMPENHO"), QString(), empenho));
    if (plano_contas_unificado == 1) verificaContaContabil(empenho);
    if (plano_contas_unificado != 0) {
        Sql leitura(Q_EmpenhoUnificado_SQL, {{"codigo_empenho", empenho}, {"codigo_empresa", valor("CODIGO_EMPRESA")}});
        auto& e = leitura.Open();
        if (e.IsEmpty()) return;
        // The checks go from the structural to the specific and the first that fails gives the
        // message: an account with children is refused as not being of the last level, even if it
        // is also inactive.
        if (e.FieldByName(QStringLiteral("POSSUI_FILHOS")).AsInteger() != 0)
            Recusa(u8("Não pode haver lançamentos para conta ") + DBEdit_Empenho->text().trimmed() + u8(" porque ela não é do Ultimo Nível"),
                   MsgDlgType::mtWarning, DBEdit_Empenho);
        if (e.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) Recusa(u8("Conta Contábil Desativada!!"), MsgDlgType::mtWarning, DBEdit_Empenho);
        if (e.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
            Recusa(u8("Conta Contábil não ativada para Financeiro!!"), MsgDlgType::mtWarning, DBEdit_Empenho);
        return;
    }
    Sql leitura(Q_EmpenhoProprio_SQL, {{"codigo_empenho", empenho}});
    auto& e = leitura.Open();
    if (e.IsEmpty()) return;
    if (e.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) Recusa(u8("Empenho Desativado!!"), MsgDlgType::mtWarning, DBEdit_Empenho);
    if (e.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
        Recusa(u8("Empenho não ativado para Financeiro!!"), MsgDlgType::mtWarning, DBEdit_Empenho);
}

// Applies the account's cost object rule to the row and locks or frees the cost object edit by the
// result. Only the outcome Escolha leaves the choice to the clerk; for any other the edit is
// read-only, grey and without its search button.
void TF_Titulo_Receber_Novo_Detalhe::verificaContaContabil(const QVariant& codigo_empenho) {
    // Falls back to the list's query when the detail has no table set yet, so the rule can also
    // run before the screen has been bound to a row.
    if (!MainTable) MainTable = lista_->Q_Titulo_Receber;
    if (!MainTable) return;
    const auto trava = [this](bool travado) {
        DBEdit_ObjetoCusto->SetReadOnly(travado);
        SetColor(DBEdit_ObjetoCusto, travado ? clBtnFace() : clWindow());
        SB_ObjetoCusto->setEnabled(!travado);
    };
    trava(velmo::AplicaObjetoCustoDaConta(*Q_ContaContabil, *MainTable, codigo_empenho, valor("CODIGO_EMPRESA"), "NOME_OBJETO_CUSTO") !=
          velmo::ObjetoCustoDaConta::Escolha);
}

// An empty edit returns early, so this exit leaves the previous description in place. An unknown
// code clears it, and a deactivated cost object is refused after its description has been written.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ObjetoCustoExit() {
    if (!editaOuInsere() || DBEdit_ObjetoCusto->text().trimmed().isEmpty()) return;
    Sql leitura(Q_ObjetoCustoCabecalho_SQL, {{"codigo_objeto_custo", valor("CODIGO_OBJETO_CUSTO")}});
    auto& o = leitura.Open();
    campo("DESCRICAO_OBJETO_CUSTO").SetValue(o.IsEmpty() ? QVariant() : o.FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (!o.IsEmpty() && o.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
        Recusa(u8("Objeto de Custo Desativado!!"), MsgDlgType::mtWarning, DBEdit_ObjetoCusto);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EspecieTituloExit() {
    if (!editaOuInsere()) return;
    campo("DESCRICAO_ESPECIE_TITULO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                                                        QStringLiteral("CODIGO_ESPECIE"), QString(), valor("CODIGO_ESPECIE")));
}

// Sets bank, late interest and fine according to the charge kind. Only for titles of origin
// oDiversos does the kind decide: type "CO" brings its own bank and rates and closes the bank
// edit, while other types open the edits and reset both rates. For the other origins the edits are
// simply opened.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EspecieExit() {
    if (!editaOuInsere()) return;
    const QVariant especie = valor("ID_ESPECIE_COBRANCA");
    campo("DESCRICAO_ESPECIE_COBRANCA")
        .SetValue(DBEdit_Especie->text().trimmed().isEmpty()
                      ? QVariant(QStringLiteral("< Todos >"))
                      : velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie));
    if (AdrockDBRadioGroup1->ItemIndex() != oDiversos) {
        for (QWidget* w : {static_cast<QWidget*>(DBEdit_Banco), static_cast<QWidget*>(DBEdit_Mora), static_cast<QWidget*>(DBEdit_Multa)})
            liga(w, true);
        SB_Banco->setEnabled(true);
    } else {
        Sql leitura(Q_EspecieCobrancaCabecalho_SQL, {{"id_especie_cobranca", especie}});
        auto& e = leitura.Open();
        // The account belongs to the previous bank, so it is dropped first. It must stay ahead of
        // DBEdit_BancoExit below, which may fill in the new bank's default account; clearing
        // afterwards would wipe it.
        LimpaContaCorrente();
        // No row gives an empty type and so takes the first branch; the branch for "CO" can
        // therefore read the row without testing for it again.
        const QString tipo = e.IsEmpty() ? QString() : e.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
        if (tipo != QLatin1String("CO")) {
            liga(DBEdit_Banco, true);
            SB_Banco->setEnabled(true);
            // Zero rates tell DBEdit_ValorExit that nothing is to be calculated, so it leaves the
            // interest and fine to be typed.
            mora = 0;
            multa = 0;
            liga(DBEdit_Mora, true);
            liga(DBEdit_Multa, true);
        } else {
            campo("CODIGO_BANCO").SetValue(e.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
            // The exit runs before the enter on purpose. With OldCodBanco 1 and a kind of bank 2,
            // the exit sees a change and may load the default account of bank 2; the enter then
            // makes 2 the remembered bank, so a later exit does not load it again over another
            // choice.
            DBEdit_BancoExit();
            DBEdit_BancoEnter();
            liga(DBEdit_Banco, false);
            SB_Banco->setEnabled(false);
            // The rates are only kept here. DBEdit_ValorExit turns them into the row's MORA_DIARIA
            // and MULTA, since that depends on the title's value.
            mora = e.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).Value();
            multa = e.FieldByName(QStringLiteral("MULTA")).Value();
        }
    }
    PageControl1Change(PageControl1);
}

// Fills the bank's name and, where the configuration asks for it, proposes the bank's default
// account. NewCodBanco is taken even when the row is not being edited; everything after it needs
// an edited row with a bank other than empty or 0.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_BancoExitRegra() {
    NewCodBanco = valor("CODIGO_BANCO").toLongLong();
    if (!editaOuInsere() || zeroOuVazio(valor("CODIGO_BANCO"))) return;
    campo("NOME_BANCO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                                          QString(), valor("CODIGO_BANCO")));
    // Without a change of bank the account stays as it is, so passing through the edit does not
    // replace an account the clerk chose with the default one.
    if (conta_corrente_titulo_receber_ != 1 || NewCodBanco == OldCodBanco) return;
    Sql leitura(Q_ContaPadraoBanco_SQL,
                {{"codigo_banco", valor("CODIGO_BANCO")}, {"empresa_local", nUtilizaEmpresaLocal}, {"codigo_empresa", valor("CODIGO_EMPRESA")}});
    auto& c = leitura.Open();
    // With no default account, or one without a number, the row keeps what it had; nothing is
    // cleared here.
    if (c.IsEmpty() || c.FieldByName(QStringLiteral("NUMERO_CONTA")).IsNull()) return;
    campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
    campo("NUMERO_CONTA").SetValue(c.FieldByName(QStringLiteral("NUMERO_CONTA")).Value());
}

// Marks the account number as changed and not yet resolved. DBEdit_ContaExit does its search only
// while this flag is set, so leaving an untouched edit costs no query and cannot alter the
// account.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ContaChange() {
    if (editaOuInsere()) PesquisarConta = true;
}

void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente() {
    if (!MainTable || !MainTable->Editing()) return;
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"}) campo(c).SetValue(QVariant());
}

// Turns a typed account number into the account's key and name. With none or one match the result
// is taken directly, and none clears the key and name but keeps the typed number. With two or
// more, the clerk picks the account in a search, and cancelling it also clears the number.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ContaExit() {
    if (!PesquisarConta || !editaOuInsere()) return;
    // Lowered before the work starts, so leaving the edit again, for example while the search
    // dialog takes the focus, does not start a second lookup of the same number.
    PesquisarConta = false;
    const QString numero = valor("NUMERO_CONTA").toString().trimmed();
    if (numero.isEmpty()) {
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(QVariant());
        campo("NOME_CONTA_CORRENTE").SetValue(QVariant());
        return;
    }
    try {
        const platform::db::Params p{{"codigo_banco", valor("CODIGO_BANCO")},
                                     {"CONTA", numero},
                                     {"empresa_local", nUtilizaEmpresaLocal},
                                     {"codigo_empresa", valor("CODIGO_EMPRESA_LOCAL")}};
        // The same parameters serve the count and the read that follows, so both look at the same
        // set of accounts. A count of 1 goes straight to the read; a count of 2 goes on to the
        // warning and the search.
        if (Sql(Q_ContaNumeroQuantas_SQL, p).Value().toLongLong() < 2) {
            // The bank and company restriction of the count, so another bank's account of that number is never taken.
            Sql leitura(Q_ContaNumero_SQL, p);
            auto& c = leitura.Open();
            campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
            campo("NOME_CONTA_CORRENTE").SetValue(c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("NOME")).Value());
            return;
        }
        MessageDlg(u8("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"),
                   MsgDlgType::mtWarning, mbOK);
        const QVariant chave = pesquisaContaCorrente(5);
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(chave);
        if (chave.isNull()) {
            campo("NUMERO_CONTA").SetValue(QVariant());
            campo("NOME_CONTA_CORRENTE").SetValue(QVariant());
        } else {
            Sql conta(Q_ContaPorChave_SQL, {{"sequencial_conta_corrente", chave}});
            auto& c = conta.Open();
            if (!c.IsEmpty()) campo("NOME_CONTA_CORRENTE").SetValue(c.FieldByName(QStringLiteral("NOME")).Value());
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (...) {
        LimpaContaCorrente();
        throw;
    }
}

// Refreshes the company's name and its parameters. The parameters are read even when the row is
// only being viewed, from the text of the edit, because they decide what the screen shows.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmpresaExitRegra() {
    if (editaOuInsere())
        campo("RAZAO_SOCIAL_EMPRESA").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                                        QStringLiteral("CODIGO_EMPRESA"), QString(), valor("CODIGO_EMPRESA")));
    Q_Parametro->Close();
    Q_Parametro->ParamByName(QStringLiteral("codigo_empresa")).setValue(DBEdit_Empresa->text().trimmed());
    Q_Parametro->Open();
    if (!Q_Parametro->IsEmpty() && Q_Parametro->FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")).AsInteger() == 1) {
        // The cost object widgets are only ever shown here, not hidden again when a company
        // without the obligation follows. The description label is looked up by its object name
        // and may not exist, hence the null test in the loop.
        for (QWidget* w : {static_cast<QWidget*>(Label_ObjetoCusto), static_cast<QWidget*>(DBEdit_ObjetoCusto),
                           static_cast<QWidget*>(SB_ObjetoCusto), static_cast<QWidget*>(findChild<Label*>(QStringLiteral("DBEdit_ObjetoCusto_Descricao")))})
            if (w) w->setVisible(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmpresaLocalExit() {
    if (!editaOuInsere()) return;
    campo("RAZAO_SOCIAL_EMPRESA_ORIGEM")
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                           QString(), valor("CODIGO_EMPRESA_LOCAL")));
}

// A currency is foreign when its code is filled in and differs from moeda_nacional_: with the
// national code 1, code 2 is foreign, while 1 or an empty code is not. The labels follow this on
// viewing too; the description and the day's rate are written only while editing.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_MoedaExit() {
    const QVariant indice = valor("CODIGO_INDICE");
    const bool estrangeira = !vazio(indice) && indice.toString().trimmed() != moeda_nacional_.toString().trimmed();
    Label_CifraAbatimento->setVisible(estrangeira);
    Label_CifraAtualizado->setVisible(estrangeira);
    if (editaOuInsere()) {
        campo("DESCRICAO_INDICE").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                                                    QStringLiteral("CODIGO_INDICE"), QString(), indice));
        if (estrangeira) {
            // The day and the rate as the clerk reads them, with the decimal comma.
            Sql cotacao(Q_CotacaoDia_SQL, {{"codigo_indice", indice}});
            Query& q = cotacao.Open();
            campo("COTACAO_DIA").SetValue(rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DIA")).AsDateTime()) +
                                          QStringLiteral(" - R$ ") +
                                          rtl::FormatFloat(QStringLiteral("0.00000"), decimal(q.FieldByName(QStringLiteral("VALOR")).Value())));
            Panel_CotacaoDia->setVisible(true);
        } else {
            Panel_CotacaoDia->setVisible(false);
        }
    }
    // The other amount columns take over the display format of VALOR, so the whole screen shows
    // amounts alike. FindField is tested because a column may be missing from the open query; such
    // a column is passed over.
    const QString formato = campo("VALOR").DisplayFormat;
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        if (auto* f = MainTable->FindField(QString::fromLatin1(c))) f->DisplayFormat = formato;
    if (auto* f = Q_Baixa->FindField(QStringLiteral("VALOR_RECEBIDO"))) f->DisplayFormat = formato;
}

// Does three things in order: on a new row it converts the value at today's rate, then it shows
// the currency panels, and for origin oDiversos it derives interest and fine from the charge
// kind's rates.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ValorExit() {
    if (!MainTable) return;
    const QVariant indice = valor("CODIGO_INDICE");
    if (inserindo()) {
        // Closed and opened again so that the rate shown belongs to the row's present values and
        // not to those of an earlier exit.
        Q_Cotacao->Close();
        Q_Cotacao->Open();
        const rtl::Decimal r = decimal(Sql(Q_ValorIndiceHoje_SQL, {{"indice", indice}}).Value());
        const rtl::Decimal v = decimal(valor("VALOR"));
        if (indice.toString().trimmed() != QLatin1String("1")) {
            campo("VALOR_ABERTO").SetValue((v * r).toString());
            campo("VALOR_TOTAL_CONVERTIDO").SetValue(v.toString());
        }
        // A value of 100 at a rate of 5 gives 500 in both columns. Decimal is used throughout, so
        // no binary rounding enters the amounts; an empty value or rate is taken as a default
        // Decimal.
        campo("VALOR_CONVERTIDO").SetValue((v * r).toString());
        campo("VALOR_ATUALIZADO").SetValue((v * r).toString());
        if (!Q_Cotacao->IsEmpty()) {
            campo("VALOR_CAMBIO").SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
            campo("COTACAO_HOJE").SetValue(Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE")).Value());
        }
    }
    const bool estrangeira = !vazio(indice) && indice.toString().trimmed() != moeda_nacional_.toString().trimmed();
    ExibePaineisMoeda(estrangeira);
    if (estrangeira)
        Label_Estrangeira->SetCaption(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.INDICE"), QStringLiteral("CIFRA"),
                                                               QStringLiteral("CODIGO_INDICE"), QString(), indice)
                                          .toString());
    if (AdrockDBRadioGroup1->ItemIndex() != oDiversos) return;
    const rtl::Decimal v = decimal(valor("VALOR"));
    const rtl::Decimal cem = rtl::Decimal::fromString(u"100");
    // mora and multa were left by DBEdit_EspecieExit. A rate other than zero means the charge kind
    // dictates the amount, so the edit is closed; a zero rate opens it for typing. The edits
    // follow the rates even when the row is not being edited.
    const rtl::Decimal m = decimal(mora), f = decimal(multa);
    const bool emEdicao = editaOuInsere();
    if (m.sign() != 0) {
        if (emEdicao)
            campo("MORA_DIARIA").SetValue(calculo_mora_ != QLatin1String("METODO_C") ? (v * m).divide(cem, 2).toString() : m.toString());
        liga(DBEdit_Mora, false);
    } else {
        liga(DBEdit_Mora, true);
    }
    if (f.sign() != 0) {
        // The same choice for the fine, governed by its own setting calculo_multa_. As an amount,
        // 1000 at 2 percent gives 20; as a rate, the 2 is stored.
        if (emEdicao)
            campo("MULTA").SetValue(calculo_multa_ == QLatin1String("METODO_C") ? (v * f).divide(cem, 2).toString() : f.toString());
        liga(DBEdit_Multa, false);
    } else {
        liga(DBEdit_Multa, true);
    }
}

// Opens the discount date as soon as the discount is entered, so it can be reached next;
// DBEdit_DescontoExit calls AjustaDataDesconto once the discount is known.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoEnter() {
    DBEdit_DataDesconto->SetReadOnly(false);
    SetColor(DBEdit_DataDesconto, clWindow());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoExit() {
    // An emptied discount is stored as 0 before the date is adjusted, so the row does not keep a
    // null there.
    if (editaOuInsere() && vazio(valor("DESCONTO"))) campo("DESCONTO").SetValue(0);
    AjustaDataDesconto();
}

// On a new title, or once gerou_parcela is 1, the due date follows the original due date and its
// edit is closed. For other stored titles nothing is copied, so a due date changed later is not
// overwritten. The focus moves on because the next edit has just been disabled.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_VencimentoOriginalExit() {
    if (!inserindo() && gerou_parcela != 1) return;
    campo("DATA_VENCIMENTO").SetValue(valor("DATA_VENCIMENTO_ORIGINAL"));
    DBEdit_Vencimento->setEnabled(false);
    FocaSePuder(DBEdit_Moeda);
}

// The statement works from the title's key, the chosen index and the due date, so the value
// reflects the due date at the moment this edit is left; a later change of that date does not
// recalculate it here.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit_IndiceLucroPerdaExit() {
    if (!editaOuInsere()) return;
    campo("VALOR_LUCRO_PERDA")
        .SetValue(Sql(Q_ValorLucroPerda_SQL, {{"sequencial", valor("SEQUENCIAL_TITULO_RECEBER")},
                                              {"indice", valor("CODIGO_INDICE_LUCRO_PERDA")},
                                              {"data", valor("DATA_VENCIMENTO")}})
                      .Value());
}

void TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Change() {
    // Only a change of the shown title's origin, not the radio following the row.
    const QString agora = origem();
    // All three conditions must hold before anything is written: without the comparison with
    // origemMostrada_, moving to another row could run the branch below that clears the client.
    if (!isVisible() || !editaOuInsere() || agora == origemMostrada_) return;
    origemMostrada_ = agora;
    ExibeAprovacao();
    const int item = AdrockDBRadioGroup1->ItemIndex();
    const auto habilita = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws) w->setEnabled(true);
    };
    if (item == oFaturamento || item == oPrevisoes) {
        // A forecast drops the client code when the origin changes to it. Moving back to another
        // origin does not bring the code back.
        if (item == oPrevisoes) campo("CODIGO_CLIENTE").SetValue(QVariant());
        habilita({DBEdit_Cliente, SB_Cliente, DBEdit_Empenho, SB_Empenho, DBEdit_Emitente, SB_Emitente, DBEdit_Banco, SB_Banco});
        Label_DocumentoOrigem->setVisible(item == oFaturamento);
        Edit_DocumentoOrigem->setVisible(item == oFaturamento);
    } else {
        habilita({DBEdit_Cliente, SB_Cliente, DBEdit_Empenho, SB_Empenho, DBEdit_Banco, SB_Banco});
        Label_DocumentoOrigem->setVisible(false);
        Edit_DocumentoOrigem->setVisible(false);
        // For origin oDiversos the issuer can be used only where the configuration turns it on;
        // the other two origins open it unconditionally above.
        DBEdit_Emitente->setEnabled(utiliza_emitente_titulo_ != 0);
        SB_Emitente->setEnabled(utiliza_emitente_titulo_ != 0);
    }
    // The account goes with the bank, because its search and checks use the row's bank. The colour
    // is copied as well, so the two edits look alike whatever the state was before.
    DBEdit_Conta->setEnabled(DBEdit_Banco->isEnabled());
    SetColor(DBEdit_Conta, ColorOf(DBEdit_Banco));
    SB_Conta->setEnabled(DBEdit_Empenho->isEnabled());
}

// ---- the store's bank-account check ----

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
    // The list's rules call it also for a row stored without the screen shown: it is the list's row.
    if (!MainTable) MainTable = lista_->Q_Titulo_Receber;
    // The present bank and account are compared with old_banco and old_conta, which hold the pair
    // from the end of the last check. Null codes become 0 here, so two empty accounts count as
    // unchanged.
    new_banco = valor("CODIGO_BANCO").toLongLong();
    new_conta = valor("SEQUENCIAL_CONTA_CORRENTE").toLongLong();
    // Every refusal clears the account key before the message and raises PesquisarConta, so
    // leaving the account edit looks the number up again even if the clerk does not retype it. The
    // steps after a refusal read the row found, so they rely on Recusa not returning.
    const auto recusa = [this](const QString& texto, MsgDlgType tipo, bool limpaNome) {
        PesquisarConta = true;
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(QVariant());
        if (limpaNome) campo("NOME_CONTA_CORRENTE").SetValue(QVariant());
        Recusa(texto, tipo, DBEdit_Conta);
    };
    // Titles already settled are left out of the checks and keep their account data as stored;
    // only the remembered pair at the end is brought up to date for them.
    if (vazio(valor("DATA_BAIXA"))) {
        const bool temNumero = !vazio(valor("NUMERO_CONTA"));
        // The query runs only when the bank or the account differs from the last accepted pair.
        // With 10 before and 10 now at the same bank it is skipped, so storing an unrelated change
        // does not check the account again.
        if (temNumero && (new_conta != old_conta || new_banco != old_banco)) {
            Sql leitura(Q_ValidaContaCorrente_SQL, {{"sequencial_conta_corrente", valor("SEQUENCIAL_CONTA_CORRENTE")}, {"codigo_banco", valor("CODIGO_BANCO")}});
            auto& c = leitura.Open();
            if (c.IsEmpty()) recusa(u8("Conta corrente inválida ou não pertence ao banco informado!"), MsgDlgType::mtError, true);
            if (nUtilizaEmpresaLocal == 1 &&
                valor("CODIGO_EMPRESA_LOCAL").toLongLong() != c.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value().toLongLong())
                recusa(u8("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"), MsgDlgType::mtError, true);
            const auto col = [&c](const char* n) { return c.FieldByName(QString::fromLatin1(n)).Value(); };
            campo("NOME_CONTA_CORRENTE").SetValue(col("NOME"));
            // An account held through a correspondent is swapped on the title. If account A at
            // bank 1 points to account B at bank 2, the main columns end up with B and bank 2,
            // while A and bank 1 move to the correspondent columns. The values come from the
            // separate query c, so overwriting the title does not disturb them.
            if (col("BANCO_CORRESPONDENTE").toInt() == 1 && !zeroOuVazio(col("SEQ_CONTA_CORRESPONDENTE"))) {
                const QVariant escolhida = col("SEQUENCIAL_CONTA_CORRENTE"), bancoEscolhido = col("CODIGO_BANCO"),
                               numeroEscolhido = col("NUMERO_CONTA"), nomeBanco = col("NOME_BANCO");
                const QVariant numeroCorrespondente = col("NUMERO_CONTA_CORRESPONDENTE");
                campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(col("SEQ_CONTA_CORRESPONDENTE"));
                campo("CODIGO_BANCO").SetValue(col("BANCO_DA_CORRESPONDENTE"));
                campo("NUMERO_CONTA").SetValue(numeroCorrespondente);
                campo("NOME_CONTA_CORRENTE").SetValue(Sql(Q_NomeContaPorNumero_SQL, {{"numero_conta", numeroCorrespondente}}).Value());
                campo("SEQ_CONTA_CORRESPONDENTE").SetValue(escolhida);
                campo("BANCO_CORRESPONDENTE").SetValue(bancoEscolhido);
                campo("NUMERO_CONTA_CORRES").SetValue(numeroEscolhido);
                campo("NOME_BANCO_CORRESPONDENTE").SetValue(nomeBanco);
                campo("NOME_CONTA_CORRES").SetValue(Sql(Q_NomeContaPorNumero_SQL, {{"numero_conta", numeroEscolhido}}).Value());
            } else {
                campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(col("SEQUENCIAL_CONTA_CORRENTE"));
                // An account without a correspondent must also remove the link that an earlier
                // choice left on the row; otherwise the title would still name the old
                // correspondent bank.
                campo("SEQ_CONTA_CORRESPONDENTE").SetValue(QVariant());
                campo("BANCO_CORRESPONDENTE").SetValue(QVariant());
            }
        } else if (!temNumero && new_conta != old_conta && !zeroOuVazio(valor("BANCO_CORRESPONDENTE"))) {
            // Only an account found active ("S") passes; an empty key finds none.
            const QString ativa = Sql(Q_ContaAtiva_SQL, {{"sequencial_conta_corrente", valor("SEQUENCIAL_CONTA_CORRENTE")}}).Text().trimmed();
            if (ativa != QLatin1String("S")) recusa(u8("Número da conta inválido! Verifique!"), MsgDlgType::mtWarning, false);
        }
        // Tested on the row again after the branches above. Without a number the key, names and
        // correspondent data have nothing to refer to and are cleared together; columns the open
        // query does not have are passed over.
        if (vazio(valor("NUMERO_CONTA"))) {
            for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                                  "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
                if (auto* f = MainTable->FindField(QString::fromLatin1(c))) f->SetValue(QVariant());
        }
    }
    // Read from the row again and not copied from new_banco and new_conta, because the swap above
    // may have changed both. After A was replaced by B the remembered account is B, so the next
    // store sees no change. A refusal does not get here, and the pair is then compared afresh.
    old_banco = valor("CODIGO_BANCO").toLongLong();
    old_conta = valor("SEQUENCIAL_CONTA_CORRENTE").toLongLong();
}

}  // namespace receivables
