// The return order's header fields: each search button offers its list and writes the chosen
// code, F3 in the field presses the button, and leaving a field with a value on a changed order
// checks it and fills what depends on it. The customer's exit checks the customer as the post
// does and proposes its table, condition and species.
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "invoicing/U_DevolucaoDigitacaoPedido_Campos_SQL.h"
#include "invoicing/U_DevolucaoDigitacaoPedido_Comum.h"
#include "invoicing/U_DevolucaoDigitacaoPedido_SQL.h"
#include "invoicing/U_AprovacaoTituloPagarDetalhe.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido_Validacao_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Field;
using namespace retorno;

// Dereferences MainTable without a test, so code that can run before the order's table is set must
// check the pointer first, as verificaSaida, escolhe and b_devolucaoClick do.
Field& TF_DevolucaoDigitacaoPedido::campo(const char* nome) const { return MainTable->FieldByName(QString::fromLatin1(nome)); }

// Falls back to 0 when the permission query is closed or has no row. The region and agent searches
// and the region check pass this number on as VISUALIZAR.
int TF_DevolucaoDigitacaoPedido::visualizarPedidos() const {
    return Q_VerificaPermissao->Active() && !Q_VerificaPermissao->IsEmpty()
               ? int(Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger())
               : 0;
}

// The gate at the top of each field's exit: false means there is nothing to check and the handler
// returns at once. MainTable is tested first because campo dereferences it. A value of blanks only
// counts as empty, and a record without changes is not checked again, so just tabbing through an
// existing order runs no lookups.
bool TF_DevolucaoDigitacaoPedido::verificaSaida(const char* coluna) const {
    return MainTable && !sair && !campo(coluna).AsString().trimmed().isEmpty() && velmo::RegistroAlterado(MainTable);
}

// Common end of the search buttons. A null or invalid choice means nothing was picked and leaves
// the order as it was. The value is written before the exit handler is called, because the handler
// reads it from the field. The focus is set before that call too: the customer's exit moves it on
// to the section or category, and setting it afterwards would undo that.
void TF_DevolucaoDigitacaoPedido::escolhe(DBEdit* edit, const char* coluna, const QVariant& escolhido, void (TF_DevolucaoDigitacaoPedido::*saida)(QObject*)) {
    if (escolhido.isNull() || !escolhido.isValid() || !MainTable) return;
    // The record must be in an edit state before the value is set; one that already is stays as it
    // is.
    if (!MainTable->Editing()) MainTable->Edit();
    campo(coluna).SetValue(escolhido);
    SetActiveControl(edit);
    (this->*saida)(edit);
}

// Wires the fields from one table, so a field's button, F3 and exit stay together. A new search
// field needs a row here plus its click and exit methods.
void TF_DevolucaoDigitacaoPedido::LigaCampos() {
    // One field with its button and the two methods behind them, held as member pointers and
    // called on this screen.
    struct Ligacao {
        DBEdit* edit;
        SpeedButton* botao;
        void (TF_DevolucaoDigitacaoPedido::*clique)(QObject*);
        void (TF_DevolucaoDigitacaoPedido::*saida)(QObject*);
    };
    // The exit in each row has to be the one its click method hands to escolhe; otherwise picking
    // from the list and typing the code would run different checks.
    const Ligacao ligacoes[] = {
        {DBEdit2, SpeedButton1, &TF_DevolucaoDigitacaoPedido::SpeedButton1Click, &TF_DevolucaoDigitacaoPedido::DBEdit2Exit},
        {DBEdit7, SpeedButton2, &TF_DevolucaoDigitacaoPedido::SpeedButton2Click, &TF_DevolucaoDigitacaoPedido::DBEdit7Exit},
        {DBEdit1, b_representante, &TF_DevolucaoDigitacaoPedido::b_representanteClick, &TF_DevolucaoDigitacaoPedido::DBEdit1Exit},
        {DBEdit4, b_Cliente, &TF_DevolucaoDigitacaoPedido::b_ClienteClick, &TF_DevolucaoDigitacaoPedido::DBEdit4Exit},
        {DBEdit3, B_Categoria, &TF_DevolucaoDigitacaoPedido::B_CategoriaClick, &TF_DevolucaoDigitacaoPedido::DBEdit3Exit},
        {DBEdit5, B_TabelaPreco, &TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick, &TF_DevolucaoDigitacaoPedido::DBEdit5Exit},
        {DBEdit6, B_CondicaoPagamento, &TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick, &TF_DevolucaoDigitacaoPedido::DBEdit6Exit},
        {DBEdit11, B_EspeciePagamento, &TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick, &TF_DevolucaoDigitacaoPedido::DBEdit11Exit},
        {DBEdit9, b_secao, &TF_DevolucaoDigitacaoPedido::b_secaoClick, &TF_DevolucaoDigitacaoPedido::DBEdit9Exit},
        {dbEquipeVenda, b_EquipeVenda, &TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick, &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit},
    };
    // Wired apart from the table because this button belongs to no field and has no exit check.
    b_devolucao->OnClick = [this](QObject* s) { b_devolucaoClick(s); };
    for (const Ligacao& l : ligacoes) {
        // The member pointers are copied into the lambdas by value. The table is local and gone
        // when this method returns, so capturing l by reference would leave the handlers with a
        // dangling reference.
        l.botao->OnClick = [this, c = l.clique](QObject* s) { (this->*c)(s); };
        l.edit->OnExit = [this, e = l.saida](QObject* s) { (this->*e)(s); };
        // F3 presses the button; only an enabled one (the section, team and region buttons are
        // disabled where their field is not to be chosen).
        l.edit->OnKeyDown = [b = l.botao](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && b->isEnabled()) b->Click();
        };
    }
}

// Company.
void TF_DevolucaoDigitacaoPedido::SpeedButton1Click(QObject*) {
    escolhe(DBEdit2, "CODIGO_EMPRESA", velmo::PesquisaPalavras(Pesq_EmpresaDevolucao_SQL, {}, 1), &TF_DevolucaoDigitacaoPedido::DBEdit2Exit);
}

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(QObject*) {
    // Fills only the label on the screen; the company name is not written to a field of the order,
    // unlike the descriptions the other exits set.
    if (!verificaSaida("CODIGO_EMPRESA")) return;
    Label_Empresa->SetCaption(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                       QStringLiteral("CODIGO_EMPRESA"), QString(), campo("CODIGO_EMPRESA").Value())
                                  .toString());
}

// Sales region.
void TF_DevolucaoDigitacaoPedido::SpeedButton2Click(QObject*) {
    // The list gets the same permission number that DBEdit7Exit passes to its own check.
    escolhe(DBEdit7, "SEQUENCIAL_REGIAO_VENDA", velmo::PesquisaPalavras(Pesq_RegiaoDevolucao_SQL, {{"VISUALIZAR", visualizarPedidos()}}, 1),
            &TF_DevolucaoDigitacaoPedido::DBEdit7Exit);
}

void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(QObject*) {
    // A region of 0 counts as no region. The text "0" is not blank and passes verificaSaida, so it
    // needs this second test to skip the lookup.
    if (!verificaSaida("SEQUENCIAL_REGIAO_VENDA") || campo("SEQUENCIAL_REGIAO_VENDA").AsFloat() == 0) return;
    ConsultaRetorno regiao(orders::Q_RegiaoPermitida_SQL,
                   {{"SEQUENCIAL_REGIAO_VENDA", campo("SEQUENCIAL_REGIAO_VENDA").Value()}, {"VISUALIZAR", visualizarPedidos()}});
    auto& r = regiao.Open();
    if (r.IsEmpty()) {
        // Not one of the user's regions: emptied, without a message.
        campo("SEQUENCIAL_REGIAO_VENDA").Clear();
        // The name goes with the code, so the order does not keep showing the region that was
        // refused.
        campo("REGIAO_VENDA").Clear();
        SetActiveControl(DBEdit7);
        // Ends the exit here, before the name is read from the empty result.
        rtl::Abort();
    }
    campo("REGIAO_VENDA").SetValue(r.FieldByName(QStringLiteral("NOME")).Value());
}

// Agent.
void TF_DevolucaoDigitacaoPedido::b_representanteClick(QObject*) {
    QVariant v;
    // With the filter "E" the agents are listed by sales team, otherwise by region. DBEdit1Exit
    // and the customer search branch on the same value.
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QString equipe = campo("CODIGO_EQUIPE_VENDA").AsString().trimmed();
        // An empty team and the text "0" are both passed as null, so the query gets one form of
        // "no team".
        v = velmo::PesquisaPalavras(Pesq_AgenteEquipeDevolucao_SQL,
                                    {{"EQUIPE", equipe.isEmpty() || equipe == QLatin1String("0") ? QVariant() : QVariant(equipe)}}, 1);
    } else {
        // Region 0 becomes null in the same way.
        const QVariant regiao = campo("SEQUENCIAL_REGIAO_VENDA").AsFloat() == 0 ? QVariant() : campo("SEQUENCIAL_REGIAO_VENDA").Value();
        v = velmo::PesquisaPalavras(Pesq_AgenteRegiaoDevolucao_SQL, {{"REGIAO", regiao}, {"VISUALIZAR", visualizarPedidos()}}, 1);
    }
    escolhe(DBEdit1, "CODIGO_ENTIDADE_REPRESENTANTE", v, &TF_DevolucaoDigitacaoPedido::DBEdit1Exit);
}

// Turns the typed entity code into the representative's own code, which the customer, category,
// table and species checks use. Both branches only collect values; the record is written once at
// the end, so a refusal in the team branch leaves the previous representative in place.
void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(QObject*) {
    if (!verificaSaida("CODIGO_ENTIDADE_REPRESENTANTE")) return;
    const QVariant entidade = campo("CODIGO_ENTIDADE_REPRESENTANTE").Value();
    // These start out invalid and stay so when the lookup without team finds no row. Writing them
    // then empties the code, name and order form, so the previous agent's values do not remain
    // beside the new entity code.
    QVariant representante, fantasia, vendaPadrao;
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QString equipe = campo("CODIGO_EQUIPE_VENDA").AsString().trimmed();
        ConsultaRetorno agente(orders::Q_RepresentanteEquipe_SQL,
                               {{"CODIGO_ENTIDADE_REPRESENTANTE", entidade},
                                {"USUARIO", velmo::RetornaUsuario()},
                                {"EQUIPE", equipe.isEmpty() ? QVariant() : QVariant(equipe)}});
        auto& a = agente.Open();
        if (a.IsEmpty()) {
            MessageDlg(QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"),
                       MsgDlgType::mtWarning, mbOK);
            // While vRepresentanteDigitando is set the focus stays where it is, but the exit is
            // aborted all the same.
            if (!vRepresentanteDigitando) SetActiveControl(DBEdit1);
            rtl::Abort();
        }
        representante = a.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
        fantasia = a.FieldByName(QStringLiteral("NOME_FANTASIA")).Value();
        // The order form is fetched separately here by the representative's code; the lookup in
        // the other branch takes it from its own row.
        vendaPadrao = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                               QStringLiteral("CODIGO_REPRESENTANTE"), QString(), representante);
    } else {
        ConsultaRetorno agente(orders::Q_Representante_SQL, {{"CODIGO_ENTIDADE", entidade}});
        auto& a = agente.Open();
        if (!a.IsEmpty()) {
            representante = a.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
            fantasia = a.FieldByName(QStringLiteral("FANTASIA")).Value();
            vendaPadrao = a.FieldByName(QStringLiteral("VENDA_PADRAO")).Value();
        }
    }
    campo("CODIGO_REPRESENTANTE").SetValue(representante);
    campo("NOME_FANTASIA_REPRESENTANTE").SetValue(fantasia);
    campo("FORMA_PEDIDO").SetValue(vendaPadrao);
    // Runs last so that the new representative is already in the record; the customer's exit calls
    // it again once the customer is set.
    configuraDescontos();
}

// The checks a customer must pass with this representative, at the exit and before the post:
// another order of the day (a question, on a new order only), the latest blocking row, the
// customer-representative link.
void TF_DevolucaoDigitacaoPedido::verificaCliente(const QVariant& cliente, const QVariant& representante, bool perguntaMesmoDia) {
    // The conditions run left to right. With perguntaMesmoDia false, neither the query nor the
    // question happens; with it true, the user is asked only when the query finds a row. The
    // order's own number is passed along with the customer and the server's date. Any answer other
    // than Yes aborts.
    if (perguntaMesmoDia &&
        !ConsultaRetorno(Q_PedidoMesmaData_SQL,
                 {{"CODIGO_CLIENTE", cliente}, {"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO").Value()}, {"DATA", velmo::RetornaDataServidor()}})
             .Open()
             .IsEmpty() &&
        MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        rtl::Abort();
    {
        // Only the first row's TIPO is read: "B" refuses, while another type or no row at all
        // passes. The inner block ends the query object's life before the next check starts.
        ConsultaRetorno bloqueio(orders::Q_UltimoBloqueioCliente_SQL, {{"CODIGO_CLIENTE", cliente}});
        auto& b = bloqueio.Open();
        if (!b.IsEmpty() && b.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("B"))
            recusaRetorno(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), MsgDlgType::mtError);
    }
    // The temporary query lives until the whole condition has been evaluated, so calling IsEmpty
    // on its result is valid here. Do not keep a reference to the result of such a temporary; name
    // the object first, as the lookups that read fields do.
    if (ConsultaRetorno(orders::Q_ClienteDoRepresentante_SQL, {{"CODIGO_CLIENTE", cliente}, {"CODIGO_REPRESENTANTE", representante}}).Open().IsEmpty())
        recusaRetorno(QStringLiteral("Esse Cliente não é desse Representante!"), MsgDlgType::mtError);
}

// Customer.
void TF_DevolucaoDigitacaoPedido::b_ClienteClick(QObject*) {
    // By team, the region is left out and passed as null. Otherwise the order's region narrows the
    // search, with 0 again passed as null.
    const bool porEquipe = vFiltro_digitacao_pedido == QLatin1String("E");
    const QVariant representante = campo("CODIGO_REPRESENTANTE").IsNull() ? QVariant() : campo("CODIGO_REPRESENTANTE").Value();
    const QVariant regiao =
        porEquipe || campo("SEQUENCIAL_REGIAO_VENDA").AsFloat() == 0 ? QVariant() : campo("SEQUENCIAL_REGIAO_VENDA").Value();
    escolhe(DBEdit4, "CODIGO_ENTIDADE_CLIENTE",
            velmo::PesquisaPalavras(orders::Pesq_Cliente_SQL, {{"REPRESENTANTE", representante}, {"REGIAO", regiao}, {"REGIOES_REPRESENTANTE", 0}}, 1),
            &TF_DevolucaoDigitacaoPedido::DBEdit4Exit);
}

// The lookup and the checks come before the first write, so a refused customer leaves the customer
// code and name as they were. After that the proposals fill table, condition and species only
// where the order has none, so values already chosen survive a change of customer.
void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(QObject*) {
    if (!verificaSaida("CODIGO_ENTIDADE_CLIENTE")) return;
    // 1. The customer of the typed entity.
    ConsultaRetorno entidade(Q_ClienteEntidadeDevolucao_SQL, {{"CODIGO_ENTIDADE", campo("CODIGO_ENTIDADE_CLIENTE").Value()}});
    auto& e = entidade.Open();
    if (e.IsEmpty()) {
        MessageDlg(QStringLiteral("Cliente não encontrado!"), MsgDlgType::mtWarning, mbOK);
        SetActiveControl(DBEdit4);
        rtl::Abort();
    }
    // From here on the queries use this customer code, not the entity code the user typed.
    const QVariant cliente = e.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // 2. Checked by the customer and the order's representative, not by their entity codes, which
    // may belong to other rows.
    verificaCliente(cliente, campo("CODIGO_REPRESENTANTE").Value(), MainTable->State() == DataSetState::Insert);
    // 3.
    campo("CODIGO_CLIENTE").SetValue(cliente);
    campo("NOME_FANTASIA_CLIENTE").SetValue(e.FieldByName(QStringLiteral("FANTASIA")).Value());
    // Has to follow the writing of the customer code and precede the reads of Q_Cliente below,
    // which decide on sections and species.
    abreSituacaoCliente();
    configuraDescontos();
    const bool secoes = !Q_Cliente->IsEmpty() && Q_Cliente->FieldByName(QStringLiteral("TEM_SECAO")).AsInteger() > 0;
    // The section is offered only when the customer has sections and the order can be edited.
    Panel_Secao->setVisible(secoes && MainTable->Editing());
    const bool novo = MainTable->State() == DataSetState::Insert;
    // On a new order the table is open to choice only without sections, since a section brings its
    // own table. An order already saved keeps the state its table field had, unless it has no
    // table yet and the next step applies.
    if (novo) {
        pintaRetorno(DBEdit5, !secoes);
        B_TabelaPreco->setEnabled(!secoes);
    }
    // 4. Without sections the customer's own table, when it has one, is the order's.
    if (!secoes && campo("NUMERO_TABELA").IsNull()) {
        // A table is looked up only when the order has none; one already there is neither replaced
        // nor locked here.
        ConsultaRetorno propria(Q_TabelaPropriaCliente_SQL, {{"CODIGO_CLIENTE", cliente},
                                                     {"DESCENTRALIZADA", tabela_preco_descentralizada},
                                                     {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").Value()}});
        auto& t = propria.Open();
        if (!t.IsEmpty()) {
            campo("NUMERO_TABELA").SetValue(t.FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
            campo("DESCRICAO_TABELA_PRECO").SetValue(t.FieldByName(QStringLiteral("DESCRICAO")).Value());
        }
        // Overrides the state set above. For a new order of a customer without sections, the field
        // is first opened; if the customer has its own table, t is not empty and field and button
        // are closed again, otherwise they stay open.
        pintaRetorno(DBEdit5, t.IsEmpty());
        B_TabelaPreco->setEnabled(t.IsEmpty());
    }
    // 5. A single condition allowed for the customer's situation.
    if (campo("CODIGO_CONDICAO_PAGAMENTO").IsNull()) {
        ConsultaRetorno condicoes(Q_CondicoesClienteDevolucao_SQL, {{"CODIGO_CLIENTE", cliente}});
        auto& c = condicoes.Open();
        // Proposes only when there is no choice to make: with QTDE 1 the condition is filled in,
        // with 2 or more the field stays empty for the user.
        if (!c.IsEmpty() && c.FieldByName(QStringLiteral("QTDE")).AsInteger() == 1) {
            campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(c.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).Value());
            campo("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
        }
    }
    // 6. The customer's single default species.
    if (campo("ID_ESPECIE_COBRANCA").IsNull()) {
        // Remembers whether the customer has species of its own. The species button and
        // DBEdit11Exit read this flag to decide between the customer's list and the
        // representative's.
        especie_pagamento_cliente = !Q_Cliente->IsEmpty() && Q_Cliente->FieldByName(QStringLiteral("ESPECIES")).AsInteger() > 0 ? 1 : 0;
        if (especie_pagamento_cliente == 1) {
            ConsultaRetorno padrao(Q_EspeciePadraoCliente_SQL, {{"CODIGO_CLIENTE", cliente}});
            auto& p = padrao.Open();
            // As with the condition, several defaults propose none.
            if (!p.IsEmpty() && p.FieldByName(QStringLiteral("QTDE")).AsInteger() == 1) {
                campo("ID_ESPECIE_COBRANCA").SetValue(p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value());
                campo("DESCRICAO_ESPECIE_COBRANCA").SetValue(p.FieldByName(QStringLiteral("DESCRICAO")).Value());
            }
        }
    }
    // 7.
    if (Panel_Secao->isVisible() && DBEdit9->isEnabled())
        SetActiveControl(DBEdit9);
    else if (DBEdit3->isEnabled())
        SetActiveControl(DBEdit3);
}

// Category.
void TF_DevolucaoDigitacaoPedido::B_CategoriaClick(QObject*) {
    // The list depends on representative, customer and company, so those fields should be filled
    // before the button is used. DBEdit3Exit checks the code against the same values.
    escolhe(DBEdit3, "SEQUENCIAL_CATEGORIA_PEDIDO",
            velmo::PesquisaPalavras(Pesq_CategoriaDevolucao_SQL, {{"FILTRO", vFiltroCategoriaVenda},
                                                                  {"CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").Value()},
                                                                  {"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()},
                                                                  {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").Value()}},
                                    1),
            &TF_DevolucaoDigitacaoPedido::DBEdit3Exit);
}

void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(QObject*) {
    if (!verificaSaida("SEQUENCIAL_CATEGORIA_PEDIDO")) return;
    ConsultaRetorno categoria(orders::Q_CategoriaPermitida_SQL, {{"SEQUENCIAL_CATEGORIA_PEDIDO", campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
                                                         {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").Value()},
                                                         {"FILTRO", vFiltroCategoriaVenda},
                                                         {"CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").Value()},
                                                         {"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()}});
    auto& c = categoria.Open();
    // No row means either that the category does not exist or that it does not fit this customer,
    // representative or company; the user gets the same message for both.
    if (c.IsEmpty()) {
        MessageDlg(QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), MsgDlgType::mtWarning, mbOK);
        SetActiveControl(DBEdit3);
        rtl::Abort();
    }
    // Reached only for an accepted category, because the refusal above aborts.
    campo("DESCRICAO_CATEGORIA").SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// Price table.
void TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick(QObject*) {
    escolhe(DBEdit5, "NUMERO_TABELA",
            velmo::PesquisaPalavras(Pesq_TabelaDevolucao_SQL, {{"CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").Value()},
                                                               {"DESCENTRALIZADA", tabela_preco_descentralizada},
                                                               {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").Value()}},
                                    2),
            &TF_DevolucaoDigitacaoPedido::DBEdit5Exit);
}

void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(QObject*) {
    if (!verificaSaida("NUMERO_TABELA")) return;
    // The number is trimmed, so blanks around a typed code do not make the lookup fail. The
    // customer's and the section's exits write NUMERO_TABELA themselves without calling this
    // check.
    ConsultaRetorno tabela(Q_TabelaNumeroDevolucao_SQL, {{"NUMERO_TABELA", campo("NUMERO_TABELA").AsString().trimmed()},
                                                 {"CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").Value()},
                                                 {"DESCENTRALIZADA", tabela_preco_descentralizada},
                                                 {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").Value()}});
    auto& t = tabela.Open();
    if (t.IsEmpty()) {
        MessageDlg(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), MsgDlgType::mtError, mbOK);
        SetActiveControl(DBEdit5);
        rtl::Abort();
    }
    campo("DESCRICAO_TABELA_PRECO").SetValue(t.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// Payment condition.
void TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick(QObject*) {
    escolhe(DBEdit6, "CODIGO_CONDICAO_PAGAMENTO",
            velmo::PesquisaPalavras(Pesq_CondicaoDevolucao_SQL, {{"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()}}, 2),
            &TF_DevolucaoDigitacaoPedido::DBEdit6Exit);
}

void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(QObject*) {
    if (!verificaSaida("CODIGO_CONDICAO_PAGAMENTO")) return;
    const QString codigo = campo("CODIGO_CONDICAO_PAGAMENTO").AsString().trimmed();
    bool numero = false;
    // Zero and negative numbers are skipped without a message: "0" gives 0 with numero true and
    // returns. "A1" also converts to 0 but leaves numero false, so it goes on to the lookup like
    // "30" does. The conversion must stay on the left of the &&, because it is what sets numero.
    if (codigo.toDouble(&numero) <= 0 && numero) return;
    ConsultaRetorno condicao(orders::Q_CondicaoPagamento_SQL, {{"CODIGO_CONDICAO_PAGAMENTO", codigo}});
    auto& c = condicao.Open();
    // Stays null when the code is unknown, since there is no row to read from.
    const QVariant sequencial = c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value();
    // An unknown code short-circuits the test, so the customer query never runs with a null
    // condition. Both cases give the same message.
    if (c.IsEmpty() ||
        ConsultaRetorno(Q_CondicaoDoCliente_SQL, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", sequencial}, {"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()}})
            .Open()
            .IsEmpty()) {
        MessageDlg(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), MsgDlgType::mtError, mbOK);
        SetActiveControl(DBEdit6);
        rtl::Abort();
    }
    campo("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // The order holds the condition twice, by code and by this internal number; both must point to
    // the same row, so a change of code has to pass through here.
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(sequencial);
}

// Collection species.
void TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick(QObject*) {
    // Customers with species of their own choose from those, the others from the representative's.
    // The flag comes from the customer's exit.
    const QVariant v = especie_pagamento_cliente != 0
                           ? velmo::PesquisaPalavras(Pesq_EspecieClienteDevolucao_SQL, {{"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()}}, 2)
                           : velmo::PesquisaPalavras(Pesq_EspecieRepresentanteDevolucao_SQL,
                                                     {{"CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").Value()}}, 2);
    escolhe(DBEdit11, "ID_ESPECIE_COBRANCA", v, &TF_DevolucaoDigitacaoPedido::DBEdit11Exit);
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(QObject*) {
    if (!verificaSaida("ID_ESPECIE_COBRANCA")) return;
    const QVariant especie = campo("ID_ESPECIE_COBRANCA").Value();
    const bool doCliente = especie_pagamento_cliente != 0;
    // Checks against the same source the button lists from, using the same flag. The queries are
    // used only for whether a row exists, which is why the description is fetched separately
    // below.
    const bool valida =
        doCliente ? !ConsultaRetorno(Q_EspecieDoCliente_SQL, {{"ID_ESPECIE_COBRANCA", especie}, {"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()}})
                         .Open()
                         .IsEmpty()
                  : !ConsultaRetorno(Q_EspecieDoRepresentante_SQL,
                             {{"ID_ESPECIE_COBRANCA", especie}, {"CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").Value()}})
                         .Open()
                         .IsEmpty();
    if (!valida) {
        // The wording follows the source that was checked, so the user knows whether the customer
        // or the representative lacks the species.
        MessageDlg(doCliente ? QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!")
                             : QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"),
                   MsgDlgType::mtError, mbOK);
        SetActiveControl(DBEdit11);
        rtl::Abort();
    }
    campo("DESCRICAO_ESPECIE_COBRANCA")
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie));
}

// Commercial section: the section decides the order's table.
void TF_DevolucaoDigitacaoPedido::b_secaoClick(QObject*) {
    escolhe(DBEdit9, "ID_SECAO_COMERCIAL",
            velmo::PesquisaPalavras(orders::Pesq_Secao_SQL, {{"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()}}, 2),
            &TF_DevolucaoDigitacaoPedido::DBEdit9Exit);
}

// A known section sets the table even when the order already has one, whereas the customer's exit
// fills only an empty one. An unknown section changes nothing, so the earlier description and
// table stay.
void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(QObject*) {
    if (!verificaSaida("ID_SECAO_COMERCIAL")) return;
    ConsultaRetorno secao(Q_SecaoDevolucao_SQL,
                  {{"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()}, {"ID_SECAO_COMERCIAL", campo("ID_SECAO_COMERCIAL").Value()}});
    auto& s = secao.Open();
    if (s.IsEmpty()) return;  // refused when the order is posted
    campo("DESCRICAO_SECAO_COMERCIAL").SetValue(s.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // Number and description come from the same row and are written together, so the screen does
    // not show one table's number with another's name.
    campo("NUMERO_TABELA").SetValue(s.FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
    campo("DESCRICAO_TABELA_PRECO").SetValue(s.FieldByName(QStringLiteral("DESCRICAO_TABELA")).Value());
}

// Sales team.
void TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick(QObject*) {
    escolhe(dbEquipeVenda, "CODIGO_EQUIPE_VENDA",
            velmo::PesquisaPalavras(orders::Pesq_EquipeVenda_SQL, {{"USUARIO", velmo::RetornaUsuario()}}, 1),
            &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit);
}

// An unknown team is not refused here: the typed code stays, while its description and
// ID_EQUIPE_VENDA are emptied so they do not keep the previous team's values.
void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(QObject*) {
    if (!verificaSaida("CODIGO_EQUIPE_VENDA")) return;
    ConsultaRetorno equipe(orders::Q_EquipeVenda_SQL,
                   {{"CODIGO_EQUIPE_VENDA", campo("CODIGO_EQUIPE_VENDA").AsString().trimmed()}, {"USUARIO", velmo::RetornaUsuario()}});
    auto& q = equipe.Open();
    campo("DESCRICAO_EQUIPE_VENDA").SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    campo("ID_EQUIPE_VENDA").SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
}

// "&Devolução": the return detail of this order and the returned sale's title.
void TF_DevolucaoDigitacaoPedido::b_devolucaoClick(QObject*) {
    QVariant titulo = sequencial_titulo_receber;
    // The order's own title comes first; the goods-return screen's is used only when that is null
    // and the screen exists.
    if (titulo.isNull() && F_DevolucaoMercadoria) titulo = F_DevolucaoMercadoria->sequencial_titulo_receber;
    Form* f = ScreenRegistry::Create(QString::fromLatin1(velmo::telas::kDetalheDevolucao), this);
    // The cast gives null both when no form was created and when it is of another type. In the
    // second case the form still exists and has to be freed before the user is told it is not
    // available.
    auto* detalhe = dynamic_cast<TF_AprovacaoTituloPagarDetalhe*>(f);
    if (!detalhe) {
        if (f) f->Free();
        return ScreenRegistry::NotAvailable();
    }
    // Frees the dialog on every way out, including an exception from Abre or ShowModal. It stands
    // after the null check because it calls Free through the pointer.
    rtl::ScopeExit libera{[detalhe] { detalhe->Free(); }};
    // The title and order must be handed over before ShowModal, which does not return until the
    // dialog closes. Without a table the order goes in as a null value.
    detalhe->Abre(titulo, MainTable ? campo("SEQUENCIAL_PEDIDO").Value() : QVariant());
    detalhe->ShowModal();
}

}  // namespace invoicing
