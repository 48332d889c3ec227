// The order header's checks at every save, in their order: master data, addresses, rights,
// duplicates, blocks, commercial terms, limits, status refusals and the columns derived from the
// master data. A refusal shows its message, moves the focus where it says and aborts the post
// silently; the columns written by the steps already run stay in the record.
#include "frame/U_VELMO.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido_Validacao_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;

namespace {

// Both sides are compared as text, so a field counts as changed only when its text differs from
// the text of its old value. A value retyped to the same text leaves the checks that depend on it
// switched off.
bool mudouValidacao(Field& f) { return f.AsString() != f.OldValue().toString(); }

}  // namespace

// The steps form a chain and can't be reordered freely, because later queries read columns that
// earlier steps write. The region from step 7 feeds steps 9, 22 and 40; the price table key from
// step 16 feeds 17 and 18; the payment condition key from step 19 feeds 20, 21 and 38; the section
// settled in step 29 feeds 38. The first refusal ends the run. Without a main table or the browser
// form, the method returns and checks nothing.
void TF_DigitacaoPedidoDetalhe::ValidaCabecalhoPedido() {
    if (!MainTable || !F_DigitacaoPedido.Assigned()) return;
    TF_DigitacaoPedido& browser = *F_DigitacaoPedido;
    DataSet& m = *MainTable;
    // Returns the live field of the record being saved, so SetValue or Clear through it changes
    // what will be posted, and a later read in this method sees the new value.
    auto f = [&m](const char* n) -> Field& { return m.FieldByName(QString::fromLatin1(n)); };
    // A step that names neither state runs at every call. The two flags only narrow the steps that
    // ask for them.
    const bool inserindo = m.State() == DataSetState::Insert;
    const bool editando = m.State() == DataSetState::Edit;
    // False during an insert, whatever the field holds. A check that must also cover new orders
    // therefore has to name inserindo beside it, as step 1 does; one that uses alterou alone, such
    // as step 32, concerns existing orders only.
    auto alterou = [&](const char* n) { return editando && mudouValidacao(f(n)); };
    // The company selected in the browser wins, and the order's own company is the fallback when
    // that query is closed or empty. Steps 12, 16, 23 and 34 use this value, while other queries
    // pass the order's CODIGO_EMPRESA directly, so the two are not interchangeable when they
    // differ.
    const double empresaNavegador = browser.Q_Empresa->Active() && !browser.Q_Empresa->IsEmpty()
                                        ? browser.Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()
                                        : f("CODIGO_EMPRESA").AsFloat();

    // 1. The category must be active.
    if (inserindo || alterou("SEQUENCIAL_CATEGORIA_PEDIDO")) {
        // Tested only for a new order or a changed category, so an existing order whose category
        // was deactivated later can still be saved for other changes. This branch shows no text of
        // its own before it aborts.
        if (!velmo::CategoriaPedidoAtiva(f("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger())) {
            // The focus has to move before the abort, since nothing after rtl::Abort runs.
            FocaSePuder(DBEdit3);
            rtl::Abort();
        }
    }
    // 2. Freight kind from the modality.
    const int modalidade = int(f("CODIGO_MODALIDADE_FRETE").AsInteger());
    // Recomputed at every save, so a freight kind set elsewhere is overwritten: modality 1, 2 or 4
    // gives F, and any other, such as 0 or 3, gives C. The local modalidade is used again by the
    // last step.
    f("TIPO_FRETE").SetValue((modalidade == 1 || modalidade == 2 || modalidade == 4) ? QStringLiteral("F") : QStringLiteral("C"));
    // 3. Every item needs an ICMS group for the new category and the customer's destination.
    if (editando && !f("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull() && alterou("SEQUENCIAL_CATEGORIA_PEDIDO")) {
        // The new category is passed together with the destination state, because the group is
        // looked up for that pair. New orders skip this step, as it is tied to an edit that
        // changes the category.
        Sql itens(Q_ItensSemGrupoIcms_SQL, {{"SEQUENCIAL_PEDIDO", f("SEQUENCIAL_PEDIDO").Value()},
                                                          {"DESTINO", f("CODIGO_REGIAO_UF").AsString()},
                                                          {"SEQUENCIAL_CATEGORIA_PEDIDO", f("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
        auto& q = itens.Open();
        QStringList faltam;
        QString grupo;
        // The loop reads every row instead of stopping at the first missing group, so that one
        // message can list all the products to correct. A row counts as missing when TEM_GRUPO is
        // 0.
        for (q.First(); !q.Eof(); q.Next()) {
            grupo = q.FieldByName(QStringLiteral("CODIGO_GRUPO_ICMS")).AsString();
            if (q.FieldByName(QStringLiteral("TEM_GRUPO")).AsInteger() == 0)
                faltam << q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() + QLatin1Char(' ') +
                              q.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(20);
        }
        // An empty list means that each item returned has its group, or that the query returned no
        // rows; both let the save go on.
        if (!faltam.isEmpty()) {
            MessageBox(QStringLiteral("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria ") +
                           f("SEQUENCIAL_CATEGORIA_PEDIDO").AsString() + QStringLiteral(" e destino ") + f("CODIGO_REGIAO_UF").AsString() +
                           QStringLiteral("\rGrupo ICMS: ") + grupo + QStringLiteral("\rProdutos: \r") + faltam.join(QLatin1Char('\r')),
                       browser.windowTitle(), MB_ICONWARNING | MB_OK);
            rtl::Abort();
        }
    }
    // 4 and 5. The postal codes and cities of the customer's entity and of the customer.
    VerificaEnderecoCliente();
    // 6. A company that does not query the registry at order entry takes the customer as enabled.
    {
        // The setting is read for the order's own company. A null setting is treated like 0, that
        // is, as a company that does not query.
        Sql consulta(Q_ConsultaSefazPedido_SQL, {{"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()}});
        const QVariant v = consulta.Value();
        // Only an empty situation is filled in, so a letter obtained earlier survives. Step 34 may
        // still replace this H with the answer of a real query in the same save.
        if ((v.isNull() || v.toInt() == 0) && f("SITUACAO_SINTEGRA").IsNull()) f("SITUACAO_SINTEGRA").SetValue(QStringLiteral("H"));
    }
    // 7. The customer's sales region when the order has none.
    if (f("SEQUENCIAL_REGIAO_VENDA").IsNull() || f("SEQUENCIAL_REGIAO_VENDA").AsFloat() == 0) {
        // Both null and 0 count as no region here. The value is taken from the customer's master
        // data through its code.
        const QVariant regiao = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                                         QStringLiteral("CODIGO_CLIENTE"), QString(), f("CODIGO_CLIENTE").Value());
        if (regiao.isNull())
            Recusa(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou "
                                           "informe uma região \r na tela de seleção de pedidos."),
                            MsgDlgType::mtInformation);
        // Reached only with a region found, because Recusa does not return. The region filter, the
        // sales sector and the species checks below depend on this column being filled by now.
        f("SEQUENCIAL_REGIAO_VENDA").SetValue(regiao);
    }
    // 8. The reserved invoice number needs its series.
    if (pnlNumeroReservado->isVisible()) {
        // The number and series matter only while their panel is visible. A series made of blanks
        // is trimmed and counts as empty, and a number of 0 asks for no series.
        if (f("NUMERO_RESERVADO_NOTA").AsFloat() > 0 && f("SERIE_RESERVADO_NOTA").AsString().trimmed().isEmpty())
            Recusa(QStringLiteral("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!"),
                            MsgDlgType::mtWarning);
        // Called after the series test, so a number without its series never gets this far. It
        // also runs when no number was typed, as long as the panel is visible.
        browser.geraRegistroNumeroReservado();
    }
    // A permission query that is missing, closed or empty, or that lacks the column, gives 0.
    // Absence is thus read as no permission, and callers need no test of their own.
    auto permissao = [&browser](const char* n) {
        auto* q = browser.Q_VerificaPermissao;
        auto* c = q && q->Active() && !q->IsEmpty() ? q->FindField(QString::fromLatin1(n)) : nullptr;
        return c ? c->AsInteger() : 0;
    };
    // Used as a number in the queries of steps 9 and 22, and as a yes or no in step 22 to choose
    // which refusals apply.
    const int visualizarPedidos = permissao("VISUALIZAR_PEDIDOS");
    // The browser's filter mode decides which block of rules applies: R turns on the region rules
    // of steps 9 and 22, E the team rules of steps 10 and 37. With another value both sets are
    // skipped.
    const bool filtroRegiao = browser.vFiltro_digitacao_pedido == QLatin1String("R");
    // 9. The region must be one the user may sell in.
    if (filtroRegiao && Sql(Q_RegiaoPermitida_SQL, {{"SEQUENCIAL_REGIAO_VENDA", f("SEQUENCIAL_REGIAO_VENDA").Value()},
                                                                  {"VISUALIZAR", visualizarPedidos}})
                            .Open()
                            .IsEmpty())
        Recusa(QStringLiteral("Região de Venda não permitida para o usuário! "), MsgDlgType::mtError);
    // 10. The sales team: the user's, with the representative among its members; outside the
    // team filter the team's key is cleared.
    if (browser.vFiltro_digitacao_pedido != QLatin1String("E")) {
        // Only the key is cleared; the team's code and description stay as they are in the record.
        f("ID_EQUIPE_VENDA").Clear();
    } else {
        // Trimmed once and reused, so the emptiness test and both queries below work on the same
        // text.
        const QString equipe = f("CODIGO_EQUIPE_VENDA").AsString().trimmed();
        if (equipe.isEmpty())
            Recusa(QStringLiteral("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."),
                            MsgDlgType::mtInformation);
        // One empty result covers two cases, a team that does not exist and a team the user has no
        // right to, which is why the message names both.
        Sql time(Q_EquipeVendaUsuario_SQL, {{"CODIGO_EQUIPE_VENDA", equipe}});
        auto& t = time.Open();
        if (t.IsEmpty()) {
            MessageDlg(QStringLiteral("O usuário \"") + velmo::RetornaUsuario() +
                           QStringLiteral("\" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de "
                                          "venda não existe.\r\rInforme uma Equipe de Venda válida!"),
                       MsgDlgType::mtInformation, mbOK);
            // A failure to move the focus is swallowed on purpose: the refusal was already shown,
            // and an exception escaping from here would replace the silent abort that must end the
            // save.
            try {
                SetActiveControl(dbEquipeVenda);
            } catch (...) {
            }
            rtl::Abort();
        }
        // The key and description are written from the first row before the representative is
        // checked. If that check refuses, the record keeps them, and the next save writes them
        // again.
        f("ID_EQUIPE_VENDA").SetValue(t.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
        f("DESCRICAO_EQUIPE_VENDA").SetValue(t.FieldByName(QStringLiteral("DESCRICAO")).Value());
        // Membership is tested for three things together: the representative's entity, the current
        // user and the team's code. A representative who exists but belongs to another team gives
        // no row and is refused like an unknown one.
        if (Sql(Q_RepresentanteEquipe_SQL, {{"CODIGO_ENTIDADE_REPRESENTANTE", f("CODIGO_ENTIDADE_REPRESENTANTE").Value()},
                                                          {"USUARIO", velmo::RetornaUsuario()},
                                                          {"EQUIPE", equipe}})
                .Open()
                .IsEmpty()) {
            MessageDlg(QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"),
                       MsgDlgType::mtWarning, mbOK);
            // When DBEdit1 can't take the focus, the page control receives it, so the user is not
            // left in an unrelated field.
            if (!SetActiveControl(DBEdit1)) SetActiveControl(PageControl1);
            rtl::Abort();
        }
    }
    // 11.
    browser.codigo_agente = f("CODIGO_REPRESENTANTE").AsFloat();
    // 12. Another open order of the customer for the same delivery day: asked at every save.
    if (ParametroVenda("VALIDAR_DUPLICIDADE_PEDIDO") == 1 && (inserindo || editando)) {
        // The order's own key goes to the query along with the customer, the delivery date and the
        // browser's company. The check runs only when the parameter is exactly 1.
        Sql duplicado(Q_PedidoDuplicado_SQL, {{"CODIGO_EMPRESA", empresaNavegador},
                                                            {"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()},
                                                            {"SEQUENCIAL_PEDIDO", f("SEQUENCIAL_PEDIDO").AsFloat()},
                                                            {"DATA_ENTREGA", f("DATA_ENTREGA").Value()}});
        auto& q = duplicado.Open();
        if (!q.IsEmpty()) {
            const QString entrega = q.FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
            const QString emissao = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
            // Answers other than Yes, closing the dialog included, stop the save. A Yes is not
            // remembered in this method, so the same question returns at the next save while the
            // other order is still found.
            if (MessageDlg(QStringLiteral("Esse cliente já possui pedido para a entrega no dia ") + entrega +
                               QStringLiteral(". Este pedido foi digitado em ") + emissao + QStringLiteral("! Deseja continuar?"),
                           MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
                browser.vValidouDuplicidadePedido = true;
                rtl::Abort();
            }
        }
    }
    // 13 and 14. Blocked customer, and a remittance customer negative at the registry (not for cards).
    if (f("TIPO_ESPECIE_COBRANCA").AsString() != QLatin1String("CT")) {
        {
            // A block is recognised by type B in the row returned. A customer with no such row, or
            // whose row has another type, passes. Species CT skips this whole group, including the
            // remittance customer.
            Sql bloqueio(Q_UltimoBloqueioCliente_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}});
            auto& q = bloqueio.Open();
            if (!q.IsEmpty() && q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("B"))
                Recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), MsgDlgType::mtError);
        }
        // The remittance customer is held to a narrower rule than the buyer: type B refuses only
        // together with reason type 7. For example, a block with reason type 3 refuses the order
        // when it is on the customer, but passes when it is on the remittance customer.
        if (!f("CODIGO_CLIENTE_REMESSA").IsNull()) {
            Sql bloqueio(Q_UltimoBloqueioCliente_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE_REMESSA").Value()}});
            auto& q = bloqueio.Open();
            if (!q.IsEmpty() && q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("B") &&
                q.FieldByName(QStringLiteral("TIPO_MOTIVO")).AsInteger() == 7)
                Recusa(QStringLiteral("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!"),
                                MsgDlgType::mtError);
        }
    }
    // 15. The customer must be the representative's.
    if (Sql(Q_ClienteDoRepresentante_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()},
                                                         {"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()}})
            .Open()
            .IsEmpty())
        Recusa(QStringLiteral("Esse Cliente não é deste Representante!"), MsgDlgType::mtError);
    // 16. The price table's key from its number (0 when there is none).
    {
        // The number is what the user works with, and the key is derived from it at every save, so
        // a key left from an earlier number can't survive. The parameter and the company are
        // passed because the lookup depends on them as well.
        Sql tabela(Q_TabelaPrecoNumero_SQL, {{"NUMERO_TABELA", f("NUMERO_TABELA").AsString()},
                                                           {"DESCENTRALIZADA", ParametroVenda("TABELA_PRECO_DESCENTRALIZADA")},
                                                           {"CODIGO_EMPRESA", empresaNavegador}});
        const QVariant chave = tabela.Value();
        // A number that is not found leaves 0 instead of null, so the checks on the table that
        // follow receive a plain value to compare. They must stay after this write.
        f("SEQUENCIAL_TABELA_PRECO").SetValue(chave.isNull() ? QVariant(0) : chave);
    }
    // 17. A blocked price table.
    if (Sql(Q_TabelaPrecoBloqueada_SQL, {{"SEQUENCIAL_TABELA_PRECO", f("SEQUENCIAL_TABELA_PRECO").Value()}}).Text() ==
        QLatin1String("B"))
        Recusa(QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"), MsgDlgType::mtError);
    // 18. The price table must be the representative's or the customer's.
    if (B_TabelaPreco->isEnabled() && (inserindo || editando) &&
        Sql(Q_TabelaPrecoPermitida_SQL, {{"SEQUENCIAL_TABELA_PRECO", f("SEQUENCIAL_TABELA_PRECO").Value()},
                                                       {"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()},
                                                       {"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}})
            .Open()
            .IsEmpty())
        Recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), MsgDlgType::mtWarning);
    // 19. The payment condition's key, allowed for the customer's situation.
    f("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                           QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), f("CODIGO_CONDICAO_PAGAMENTO").AsString()));
    // Uses the key derived just above from the condition's code. Run earlier, it would test the
    // key of the previously saved condition.
    if (Sql(Q_CondicaoSituacaoCliente_SQL, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                                          {"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()},
                                                          {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()}})
            .Open()
            .IsEmpty())
        Recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), MsgDlgType::mtError);
    // 20. The condition must be one of the price table's.
    if (Sql(Q_CondicaoTabelaPreco_SQL, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                                      {"NUMERO_TABELA", f("NUMERO_TABELA").AsString()}})
            .Open()
            .IsEmpty())
        Recusa(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"),
                        MsgDlgType::mtWarning);
    // 21. The species must be the customer's (when it has its own) or the representative's, and
    // allowed with the condition.
    if (ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA") == 0) {
        // Read here because step 19 has rewritten the key. Both branches below pass this one
        // value, so the species is judged against the condition now on the order.
        const QVariant condicao = f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
        // The two sources are exclusive: once the customer has species of its own, the
        // representative's are not consulted, even if the customer's query finds nothing.
        if (especie_pagamento_cliente != 0) {
            if (Sql(Q_EspecieCliente_SQL, {{"ID_ESPECIE_COBRANCA", f("ID_ESPECIE_COBRANCA").Value()},
                                                         {"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()},
                                                         {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}})
                    .Open()
                    .IsEmpty()) {
                MessageDlg(QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!"),
                           MsgDlgType::mtError, mbOK);
                // The species field may be locked at this point, so it is enabled, made writable
                // and painted white before it gets the focus. A disabled control can't take the
                // focus, and the user could not correct the refused value.
                DBEdit11->setEnabled(true);
                DBEdit11->setReadOnly(false);
                SetColor(DBEdit11, QColor(Qt::white));
                SetActiveControl(DBEdit11);
                rtl::Abort();
            }
        } else if (Sql(Q_EspecieRepresentante_SQL, {{"ID_ESPECIE_COBRANCA", f("ID_ESPECIE_COBRANCA").Value()},
                                                                  {"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()},
                                                                  {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}})
                       .Open()
                       .IsEmpty()) {
            Recusa(QStringLiteral("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!"),
                            MsgDlgType::mtError);
        }
    }
    // 22. The region's payment species, and the representative serving the user's region.
    if (filtroRegiao) {
        const QVariant regiao = f("SEQUENCIAL_REGIAO_VENDA").Value();
        // The first query, with species 0, finds out whether the region restricts species at all.
        // The second runs only if it does. A region without rows accepts any species; a region
        // with rows, but none for species 5, refuses an order that uses 5.
        if (!Sql(Q_EspecieRegiao_SQL, {{"SEQUENCIAL_REGIAO_VENDA", regiao}, {"ID_ESPECIE_COBRANCA", 0}}).Open().IsEmpty() &&
            Sql(Q_EspecieRegiao_SQL, {{"SEQUENCIAL_REGIAO_VENDA", regiao},
                                                    {"ID_ESPECIE_COBRANCA", f("ID_ESPECIE_COBRANCA").AsFloat()}})
                .Open()
                .IsEmpty())
            Recusa(QStringLiteral("Espécie de Cobrança não permitida para esta Região de Venda! "), MsgDlgType::mtError);
        // Computed once because both branches below need it, each with its own message.
        const bool servida = !Sql(Q_AgenteRegiaoVenda_SQL,
                                                {{"CODIGO_ENTIDADE_REPRESENTANTE", f("CODIGO_ENTIDADE_REPRESENTANTE").Value()},
                                                 {"SEQUENCIAL_REGIAO_VENDA", regiao},
                                                 {"VISUALIZAR", visualizarPedidos}})
                                  .Open()
                                  .IsEmpty();
        // A user with this permission gets up to two separate refusals, first for the agent and
        // then for the region. Without it there is a single refusal whose text covers both causes.
        if (visualizarPedidos != 0) {
            if (!servida)
                Recusa(QStringLiteral("Este agente não é permitido para a região do cliente!"), MsgDlgType::mtInformation);
            // The region is compared with the user's own regions only when the right to see all of
            // them is missing. The && keeps the query from running for users who have that right.
            if (permissao("VISUALIZAR_REGIOES") == 0 &&
                Sql(Q_RegiaoDoUsuario_SQL, {{"SEQUENCIAL_REGIAO_VENDA", regiao}}).Open().IsEmpty())
                Recusa(QStringLiteral("Região de Venda não permitida para o usuário!\rUsuário sem permissão de visualizar todas as "
                                               "regiões de venda"),
                                MsgDlgType::mtInformation);
        } else if (!servida) {
            Recusa(QStringLiteral("Este não é um agente válido ou \rRegião de Venda não permitida para o usuário! "),
                            MsgDlgType::mtInformation);
        }
    }
    // 23. The category must be the agent's or the customer's, as the company filters it.
    bool retornoBeneficiamento = false;
    {
        // A null setting turns into 0 through toInt, so it selects filter 0 and does not switch
        // the check off.
        const int filtro = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                                    QStringLiteral("CODIGO_EMPRESA"), QString(), empresaNavegador)
                               .toInt();
        // Only 0 to 3 are known filters. With any other value the category is not checked, and
        // retornoBeneficiamento stays false, so step 24 skips its warehouse test as well.
        if (filtro >= 0 && filtro <= 3) {
            Sql categoria(Q_CategoriaPermitida_SQL, {{"SEQUENCIAL_CATEGORIA_PEDIDO", f("SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
                                                                   {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()},
                                                                   {"FILTRO", filtro},
                                                                   {"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()},
                                                                   {"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}});
            auto& permitida = categoria.Open();
            if (permitida.IsEmpty()) {
                // The texts are indexed by filter: 0 speaks of the agent, 1 of the customer, 2 of
                // both. Filter 3 shares the last text, as min(3, 2) gives 2. A new filter value
                // needs both the range test above and this list adjusted.
                const char* textos[] = {
                    "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!",
                    "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!",
                    "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!"};
                Recusa(QString::fromUtf8(textos[std::min(filtro, 2)]), MsgDlgType::mtInformation);
            }
            // Read from the row that permitted the category, which exists here because an empty
            // result was refused above. Step 24 uses the flag after this query has gone out of
            // scope.
            retornoBeneficiamento = permitida.FieldByName(QStringLiteral("RETORNO_BENEF_TERCEIRO")).AsInteger() == 1;
        }
    }
    // 24. The customer must be the agent's; goods processed for a third party need its warehouse.
    {
        // The query goes by the customer's entity, unlike step 15, which goes by the customer's
        // code. Its row also supplies the entity and name used in the warehouse message.
        Sql clienteAgente(Q_ClienteDoAgente_SQL, {{"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()},
                                                                {"CODIGO_ENTIDADE_CLIENTE", f("CODIGO_ENTIDADE_CLIENTE").Value()}});
        auto& c = clienteAgente.Open();
        if (c.IsEmpty()) Recusa(QStringLiteral("Este Cliente não pertence ao Agente informado! "), MsgDlgType::mtInformation);
        if (retornoBeneficiamento) {
            // The lookup asks for the same column it searches by, so it is a plain existence test:
            // a null answer means that no warehouse is related to this entity.
            const QVariant entidade = c.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value();
            if (velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.V_ALMOXARIFADO"), QStringLiteral("ID_ENTIDADE_RELACIONADA"),
                                         QStringLiteral("ID_ENTIDADE_RELACIONADA"), QString(), entidade)
                    .isNull())
                Recusa(QStringLiteral("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro ") +
                                    c.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() + QStringLiteral(" - ") +
                                    c.FieldByName(QStringLiteral("NOME")).AsString(),
                                MsgDlgType::mtError);
        }
    }
    // 25. A category change of an order in expedition keeps the entry-consistency setting.
    const QString situacaoPed = f("SITUACAO_PED").AsString();
    if (editando && (situacaoPed == QLatin1String("Expedido") || situacaoPed == QLatin1String("Em Expedição")) &&
        alterou("SEQUENCIAL_CATEGORIA_PEDIDO")) {
        // The field argument is an SQL expression, not a bare column name. COALESCE makes a
        // category with the setting empty equal to one with 0, so switching between those two is
        // not a divergence.
        auto consistencia = [](const QVariant& categoria) {
            return velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("COALESCE(GERA_CONSISTENCIA_ENTRADA, 0)"),
                                            QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), categoria)
                .toInt();
        };
        // The field already holds the new category, so the former one has to come from OldValue.
        // Settings of 0 before and 1 after refuse the change; 1 and 1 let it through.
        const QVariant antiga = f("SEQUENCIAL_CATEGORIA_PEDIDO").OldValue();
        if (consistencia(antiga) != consistencia(f("SEQUENCIAL_CATEGORIA_PEDIDO").Value()))
            Recusa(QStringLiteral("Não é permitido alterar a Categoria Pedido ") + antiga.toString() + QStringLiteral(" para categoria ") +
                                f("SEQUENCIAL_CATEGORIA_PEDIDO").AsString() +
                                QStringLiteral(", pois divergem no parâmetro Gera Consistência Entrada.\rInforme uma categoria com o parâmetro "
                                               "Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou caso \rseja "
                                               "necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas "
                                               "pelo programa de \"Exportação Produtos Expedidos\"."),
                            MsgDlgType::mtInformation);
    }
    // 26. Credit and per-order limits.
    if ((inserindo && f("VALOR_TOTAL").AsFloat() != 0) || alterou("VALOR_TOTAL") || alterou("CODIGO_CLIENTE") ||
        alterou("SEQUENCIAL_CATEGORIA_PEDIDO")) {
        // Run only when something that can affect the credit has changed: the total, the customer
        // or the category. A new order with a total of 0 skips it.
        if (UltrapassouLimiteCredito(0, false)) RecusaCaixa(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"), QStringLiteral(".:: Advertência ::."), MB_ICONEXCLAMATION | MB_OK);
    }
    // Unlike the credit limit, this one has no condition on what changed and is evaluated at every
    // save.
    if (UltrapassouLimitePedido(0)) RecusaCaixa(QStringLiteral("Valor do Pedido Ultrapassou o limite por pedido do Cliente !"), QStringLiteral(".:: Advertência ::."), MB_ICONEXCLAMATION | MB_OK);
    // 27. Discount maxima (0: no limit).
    if (promocional_ate != 0 && f("DESCONTO_PROMOCIONAL").AsFloat() > promocional_ate)
        Recusa(QStringLiteral("O desconto promocional informado é maior que o desconto promocional máximo permitido."), MsgDlgType::mtError);
    // A discount equal to the maximum passes, as the comparison is strict: with a maximum of 5, a
    // discount of 5 is accepted and 5.01 is refused. The promotional and financial discounts
    // follow the same rule.
    if (especial_ate != 0 && f("DESCONTO_ESPECIAL").AsFloat() > especial_ate)
        Recusa(QStringLiteral("O desconto especial informado é maior que o desconto especial máximo permitido."), MsgDlgType::mtError);
    if (financeiro_ate != 0 && f("DESCONTO_DUPLICATA").AsFloat() > financeiro_ate)
        Recusa(QStringLiteral("O desconto financeiro informado é maior que o desconto financeiro máximo permitido."), MsgDlgType::mtError);
    // 28. The delivery place chosen.
    if (DBLookupComboBox2->KeyValue().isValid() && !DBLookupComboBox2->KeyValue().isNull() && Q_LocalEntrega->Active() &&
        !Q_LocalEntrega->IsEmpty())
        f("SEQUENCIAL_LOCAL_ENTREGA").SetValue(Q_LocalEntrega->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Value());
    else
        f("SEQUENCIAL_LOCAL_ENTREGA").Clear();
    // 29. The commercial section must be the customer's.
    {
        // The count tells a customer without sections from one whose sections do not include the
        // order's. A null count becomes 0.
        const int secoes = Sql(Q_SecoesCliente_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}}).Value().toInt();
        if (secoes > 0 && !f("ID_SECAO_COMERCIAL").IsNull()) {
            if (Sql(Q_SecaoCliente_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()},
                                                       {"ID_SECAO_COMERCIAL", f("ID_SECAO_COMERCIAL").Value()}})
                    .Open()
                    .IsEmpty())
                Recusa(QStringLiteral("Seção inválida para o cliente informado !"), MsgDlgType::mtError);
        } else {
            // A section on an order whose customer has none is cleared, not refused. For example,
            // section 12 left over after a change to such a customer disappears here, before step
            // 38 searches the agreement with it.
            f("ID_SECAO_COMERCIAL").Clear();
        }
    }
    // 30. The customer's SUFRAMA validity for a category that checks it.
    if (velmo::RetornaValorCampo(QStringLiteral("velmo_ven.categoria_pedido"), QStringLiteral("COALESCE(valida_suframa, 0)"),
                                 QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), f("SEQUENCIAL_CATEGORIA_PEDIDO").Value())
            .toInt() == 1) {
        Sql suframa(Q_SuframaCliente_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}});
        auto& q = suframa.Open();
        // Today comes from the server, so the clock of the workstation does not decide whether a
        // registration has expired.
        const QDate hoje = velmo::RetornaDataServidor().date();
        // A customer without a SUFRAMA registration passes: the validity is checked only where
        // there is a number to be valid.
        if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("SUFRAMA")).AsString().trimmed().isEmpty()) {
            auto& validade = q.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
            // An expiry date equal to today still passes, and the day after is refused. A missing
            // date counts as expired, and it is tested first so that no date is read from a null
            // field; the message then shows no day.
            if (validade.IsNull() || hoje > validade.AsDateTime().date()) {
                // Set before the refusal, since Recusa does not return. The member keeps this
                // value after the save has been aborted.
                Categoria_OK = false;
                Recusa(QStringLiteral("A data de validade SUFRAMA deste cliente venceu dia ") +
                                    (validade.IsNull() ? QString() : validade.AsDateTime().toString(QStringLiteral("dd/MM/yyyy"))) +
                                    QStringLiteral("!\r\nAtualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide "
                                                   "clientes suframa."),
                                MsgDlgType::mtError);
            }
        }
    }
    // 31. An order already grouped by the platform.
    if (editando && !modifica_item && f("PEDIDO_PLATAFORMA").AsInteger() == 1 &&
        velmo::RetornaConfig(QStringLiteral("UTILIZA_PEDIDO_PLATAFORMA")).toString() == QLatin1String("1")) {
        // Asked only for an edit of the order itself, not while modifica_item is set, and only
        // where the configuration value is the text 1.
        Sql agrupado(Q_PedidoAgrupado_SQL, {{"SEQUENCIAL_PEDIDO", f("SEQUENCIAL_PEDIDO").Value()}});
        auto& q = agrupado.Open();
        // Both signs are needed: distribution rows and a note. An order with just one of them can
        // still be changed.
        if (q.FieldByName(QStringLiteral("TEM_DISTRIBUICAO")).AsInteger() != 0 && q.FieldByName(QStringLiteral("TEM_NOTA")).AsInteger() == 1)
            Recusa(QStringLiteral("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"),
                            MsgDlgType::mtError);
    }
    // 32. An order invoiced and transmitted.
    if (alterou("SITUACAO")) {
        // Tied to a change of SITUACAO alone; edits that leave that column as it was do not reach
        // this query.
        Sql nota(Q_PedidoFaturadoTransmitido_SQL, {{"SEQUENCIAL_PEDIDO", f("SEQUENCIAL_PEDIDO").Value()}});
        auto& q = nota.Open();
        // Invoiced means F in the row read. An SITUACAO_NFE of D is the exception that lets the
        // change through.
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("F") &&
            q.FieldByName(QStringLiteral("SITUACAO_NFE")).AsString() != QLatin1String("D"))
            Recusa(QStringLiteral("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!"), MsgDlgType::mtError);
    }
    // 33. The port of an indirect export must exist; an empty one passes.
    if (Tab_Exp->TabVisible() && itensDoPedido() > 0 && !f("SEQUENCIAL_PORTO").IsNull() &&
        velmo::RetornaValorCampo(QStringLiteral("velmo_ven.categoria_pedido"), QStringLiteral("COALESCE(venda_exportacao_indireta, 0)"),
                                 QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), f("SEQUENCIAL_CATEGORIA_PEDIDO").Value())
                .toInt() > 0 &&
        Sql(Q_Porto_SQL, {{"SEQ", f("SEQUENCIAL_PORTO").Value()}}).Open().IsEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor verifique."),
                   MsgDlgType::mtWarning, mbOK);
        // The export page is brought forward before the focus moves, because a control on a hidden
        // page can't receive it.
        PageControl1->SetActivePage(Tab_Exp);
        FocaSePuder(DBEdit14);
        rtl::Abort();
    }
    // 34. The customer's registry situation after a customer or category change.
    if ((inserindo || alterou("CODIGO_CLIENTE") || alterou("SEQUENCIAL_CATEGORIA_PEDIDO")) &&
        ativaConsultaSEFAZ(f("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat())) {
        // The customer is queried for the browser's company, and the letter replaces what the
        // record held, including an H put in by step 6.
        const QString letra = browser.ConsultaSituacaoSefazCliente(f("CODIGO_CLIENTE").AsFloat(), empresaNavegador);
        f("SITUACAO_SINTEGRA").SetValue(letra);
        // Only F, H and B have a text of their own. Any other letter, N included, shows that the
        // query gave no result. This step informs and records; a B does not abort the save here.
        txtSituacaoConsultaSefaz->setText(letra == QLatin1String("F")   ? QStringLiteral("HABILITADO PELO USUÁRIO")
                                          : letra == QLatin1String("H") ? QStringLiteral("HABILITADO")
                                          : letra == QLatin1String("B") ? QStringLiteral("NÃO HABILITADO - VENDA BLOQUEADA!")
                                                                        : QStringLiteral("Não foi possível consultar..."));
        // The manual release is offered for N alone. With N the label says the query was not
        // possible and the button is enabled; with B the label says the sale is blocked and the
        // button stays off.
        btnHabilitaPedido->setEnabled(letra == QLatin1String("N"));
    }
    // 35.
    if (inserindo || alterou("CODIGO_CLIENTE_REMESSA") || alterou("SEQUENCIAL_CATEGORIA_PEDIDO"))
        browser.ConsultaClienteNotaRemessaSituacaoSEFAZ();
    // 36 and 37. Orders of the bulletins, and their sales team.
    if (browser.origem == QLatin1String("BO")) f("ORIGEM").SetValue(QStringLiteral("R"));
    if (browser.vFiltro_digitacao_pedido == QLatin1String("E") && f("ORIGEM").AsString() == QLatin1String("R") &&
        f("CODIGO_EQUIPE_VENDA").IsNull())
        Recusa(QStringLiteral("Atenção! Informe a Equipe de Venda!"), MsgDlgType::mtWarning);
    // 38. The commercial agreement's discount, read again when one of its keys changed.
    if (inserindo || alterou("CODIGO_EMPRESA") || alterou("CODIGO_CLIENTE") || alterou("CODIGO_REPRESENTANTE") ||
        alterou("ID_ESPECIE_COBRANCA") || alterou("SEQUENCIAL_CONDICAO_PAGAMENTO") || alterou("ID_SECAO_COMERCIAL")) {
        // Must stay after steps 19 and 29, which settle the condition key and the section used
        // here as search keys. With none of the keys changed, the discount already on the order is
        // kept, even if the agreement has been altered since.
        Sql acordo(Q_AcordoComercial_SQL, {{"codigo_empresa", f("CODIGO_EMPRESA").Value()},
                                                         {"codigo_cliente", f("CODIGO_CLIENTE").Value()},
                                                         {"codigo_representante", f("CODIGO_REPRESENTANTE").Value()},
                                                         {"seq_especie_cobranca", f("ID_ESPECIE_COBRANCA").Value()},
                                                         {"seq_condicao_pagamento", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                                         {"id_secao_comercial", f("ID_SECAO_COMERCIAL").AsFloat()}});
        auto& a = acordo.Open();
        if (a.IsEmpty()) {
            // Without an agreement both columns are emptied, so a discount found under the former
            // customer or condition does not stay on the order.
            f("CONDICAO_DESCONTO_VALOR").Clear();
            f("CONDICAO_DESCONTO_ACRESCER").Clear();
        } else {
            f("CONDICAO_DESCONTO_VALOR").SetValue(a.FieldByName(QStringLiteral("CONDICAO_DESCONTO_VALOR")).Value());
            f("CONDICAO_DESCONTO_ACRESCER").SetValue(a.FieldByName(QStringLiteral("CONDICAO_DESCONTO_ACRESCER")).Value());
        }
    }
    // 39. A category that needs the return note.
    if (f("NOTA_DEVOLUCAO").IsNull() && pnlNotaDevolucao->isVisible()) {
        // The requirement is read from the panel's visibility, not from the category. Code that
        // changes the category must therefore have updated the panel before the save.
        MessageDlg(QStringLiteral("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!"),
                   MsgDlgType::mtError, mbOK);
        FocaSePuder(DBNotaDevolucao);
        rtl::Abort();
    }
    // 40. The region's sales sector (a region without one leaves none).
    if (f("SEQUENCIAL_REGIAO_VENDA").AsFloat() != 0)
        f("SEQUENCIAL_SETOR_VENDA").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REGIAO_VENDA"),
                                                                      QStringLiteral("SEQUENCIAL_SETOR_VENDA"),
                                                                      QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(),
                                                                      f("SEQUENCIAL_REGIAO_VENDA").Value()));
    // 41. Switching the chain distribution off deletes its rows, once the user agrees.
    const int distribuicaoAntiga = inserindo ? 0 : f("DISTRIBUICAO_REDE").OldValue().toInt();
    // Only a switch from 1 to 0 counts. A new order has no stored rows, so its old value is taken
    // as 0 and the question does not appear; 0 to 0 and 0 to 1 pass silently too.
    if (f("DISTRIBUICAO_REDE").AsInteger() == 0 && distribuicaoAntiga == 1) {
        // The question comes before the deletion, and an answer other than Yes aborts with the
        // rows untouched.
        if (MessageDlg(QStringLiteral("A distribuição rede do pedido será excluída. Confirma?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            rtl::Abort();
        Sql(Del_DistribuicaoRedePedido_SQL, {{"SEQUENCIAL_PEDIDO", f("SEQUENCIAL_PEDIDO").Value()}}).Exec();
    }
    // 42. Layouts 3 and 5 need the delivery date.
    const int layout = ParametroVenda("LAYOUT_EXPORTACAO_DADOS");
    if ((layout == 3 || layout == 5) && f("DATA_ENTREGA").IsNull()) {
        MessageDlg(QStringLiteral("É necessário informar a data de entrega!"), MsgDlgType::mtInformation, mbOK);
        // The box is ticked and HabilitaDataEntrega is run before the focus moves, so that the
        // date field is ready for typing when the user gets there.
        CheckBox1->setChecked(true);
        HabilitaDataEntrega();
        FocaSePuder(AdrockDBDateTimeEdit1);
        rtl::Abort();
    }
    // 43 and 44. Inactive customer or agent.
    auto ativo = [](const char* tabela, const char* chave, const QVariant& codigo) {
        // Two lookups in a row: the code gives the entity, and the entity gives the active state.
        // Customers and representatives share this lambda and differ only in table and key column.
        // A code without an entity reaches EntidadeAtiva as 0.
        const QVariant entidade = velmo::RetornaValorCampo(QString::fromLatin1(tabela), QStringLiteral("ID_ENTIDADE"),
                                                           QString::fromLatin1(chave), QString(), codigo);
        return velmo::EntidadeAtiva(entidade.toLongLong()) != 0;
    };
    // A code of 0 means that none was given, so the activity test is skipped instead of refusing
    // the save. The agent below is treated alike.
    if (f("CODIGO_CLIENTE").AsFloat() != 0 && !ativo("velmo_fin.cliente", "codigo_cliente", f("CODIGO_CLIENTE").Value()))
        Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                        MsgDlgType::mtError);
    if (f("CODIGO_REPRESENTANTE").AsFloat() != 0 &&
        !ativo("velmo_fin.representante", "codigo_representante", f("CODIGO_REPRESENTANTE").Value()))
        Recusa(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                        MsgDlgType::mtError);
    // 45. Freight is charged to the customer only for modalities 0 and 3.
    if (modalidade != 0 && modalidade != 3 && f("COBRAR_FRETE_VENDA").AsInteger() == 1)
        Recusa(QStringLiteral("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "),
                        MsgDlgType::mtError);
}

// Checks two addresses in turn, that of the customer's entity and that of the customer itself. For
// each it follows the chain from postal code to city to IBGE code and refuses at the first gap,
// with a message naming the registration to correct. It writes nothing to the order. An order
// without a customer returns at once.
void TF_DigitacaoPedidoDetalhe::VerificaEnderecoCliente() {
    if (!MainTable || MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull()) return;
    auto& m = *MainTable;
    // Shared by both addresses. The dataset passed in must have CODIGO_MUNICIPIO_IBGE, ID_CIDADE
    // and DESCRICAO, and the caller must have made sure that the city is filled, as the message
    // quotes it.
    auto cidade = [](DataSet& q) {
        if (q.FieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).IsNull())
            Recusa(QStringLiteral("Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: ") +
                                q.FieldByName(QStringLiteral("ID_CIDADE")).AsString() + QStringLiteral(" - ") +
                                q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                            MsgDlgType::mtWarning);
    };
    {
        Sql entidade(Q_EnderecoEntidadeCliente_SQL, {{"CODIGO_ENTIDADE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
        auto& q = entidade.Open();
        // No row means that there is nothing to check here, and the customer's own address is
        // still examined below.
        if (!q.IsEmpty()) {
            // If the query returns several rows, the last one is checked, so the row order of the
            // query decides which address counts.
            q.Last();
            if (q.FieldByName(QStringLiteral("CEP")).IsNull())
                Recusa(QStringLiteral("Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!"), MsgDlgType::mtWarning);
            // Tested after the postal code, because this message quotes it to show which
            // registration lacks the city.
            if (q.FieldByName(QStringLiteral("ID_CIDADE")).IsNull())
                Recusa(QStringLiteral("Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: ") +
                                    q.FieldByName(QStringLiteral("CEP")).AsString(),
                                MsgDlgType::mtWarning);
            cidade(q);
        }
    }
    Sql cliente(Q_EnderecoCliente_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
    auto& q = cliente.Open();
    // A customer without an address row passes; only a row with gaps is refused.
    if (q.IsEmpty()) return;
    if (q.FieldByName(QStringLiteral("CEP")).IsNull())
        Recusa(QStringLiteral("Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!"), MsgDlgType::mtWarning);
    if (q.FieldByName(QStringLiteral("ID_CIDADE")).IsNull())
        Recusa(QStringLiteral("Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: ") +
                            q.FieldByName(QStringLiteral("CEP")).AsString(),
                        MsgDlgType::mtWarning);
    // Comes last, once the postal code and the city are known to be present.
    cidade(q);
}

}  // namespace orders
