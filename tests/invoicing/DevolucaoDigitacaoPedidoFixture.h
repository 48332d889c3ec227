#pragma once
// The return order entry on the wizard's header, on a clone of the demo (saving commits). Agent
// 9881 sells to customer 9882 in region 1 with category 9881, table 9881, condition "028" and
// species 9881; return 9881 is the goods-return screen's.
#include "AssistenteDevolucaoFixture.h"

#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "platform/rtl/Abort.h"

namespace devolucaotest {

inline const char kPedidoDevolucao[] =
    "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos)"
    " VALUES (9881, upper(session_user), 'Digitador', 1, 1);"
    "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES"
    " (9881, 9881, 'Agente Retorno Ltda', 'Agente Retorno', 1), (9882, 9882, 'Mercado Retorno Ltda', 'Mercado Retorno', 1);"
    "INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao, venda_padrao)"
    " VALUES (9881, 'Agente Retorno Ltda', 9881, 1, 'NORMAL');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, id_entidade, sequencial_regiao_venda, sequencial_situacao_cliente)"
    " VALUES (9882, 'Mercado Retorno Ltda', 9882, 1, 1);"
    "INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (9882, 9881);"
    "INSERT INTO velmo_fin.regiao_representante VALUES (9881, 1);"
    "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (9881, 'Refaturamento');"
    "INSERT INTO velmo_ven.categoria_pedido_representante VALUES (9881, 9881, 1);"
    "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)"
    " VALUES (9881, 9881, 'Tabela Retorno', 1, 'UN');"
    "INSERT INTO velmo_ven.tabela_preco_representante VALUES (9881, 9881);"
    "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9881, 'Boleto Retorno', 'CO');"
    "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (9881, 9881);"
    "INSERT INTO velmo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, data) VALUES (9881, 9470, velmo.sysdate());"
    "UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'R', filtro_categoria_pedido = 0 WHERE codigo_empresa = 1;"
    "UPDATE velmo.config_velmo SET controla_numeracao_pedido = 1;";

using invoicing::TF_DevolucaoDigitacaoPedido;
using invoicing::TF_DevolucaoMercadoriaAssistente;
using namespace platform::ui;

class DevolucaoDigitacaoPedido : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        executaSql(kDevolucao);
        executaSql(kPedidoDevolucao);
        tela.id_devolucao_pedido = 9881;
        tela.placa_veiculo = QStringLiteral("ABC1D23");
        tela.numero_lacre = QStringLiteral("L-77");
        tela.abre();
        wiz = Form::Create<TF_DevolucaoMercadoriaAssistente>(nullptr);
    }
    void TearDown() override {
        if (t) t->Free();
        if (wiz) wiz->Free();
        tela.fecha();
        BibliotecaClonada::TearDown();
    }
    // A new return order on the wizard's header, shown, with the terms of agent 9881.
    TF_DevolucaoDigitacaoPedido& abre() {
        if (t) t->Free();
        wiz->Q_Pedido->Close();
        wiz->Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(-1);
        wiz->Q_Pedido->Open();
        t = Form::Create<TF_DevolucaoDigitacaoPedido>(nullptr);
        t->NovoPedido(velmo::telas::NovoPedidoDevolucao{wiz->Q_Pedido});
        t->Show();
        const std::pair<const char*, QVariant> valores[] = {
            {"CODIGO_CLIENTE", 9882},       {"CODIGO_ENTIDADE_CLIENTE", 9882},     {"CODIGO_REPRESENTANTE", 9881},
            {"CODIGO_ENTIDADE_REPRESENTANTE", 9881}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 9881}, {"NUMERO_TABELA", 9881},
            {"CODIGO_CONDICAO_PAGAMENTO", QStringLiteral("028")}, {"ID_ESPECIE_COBRANCA", 9881}};
        for (auto& [c, v] : valores) campo(c).SetValue(v);
        return *t;
    }

public:
    platform::db::Field& campo(const char* nome) { return wiz->Q_Pedido->FieldByName(QString::fromLatin1(nome)); }

protected:
    // Posts the header; the refusal's text, or empty when it went through.
    QString posta(const QString& esperada = {}) {
        if (!esperada.isEmpty()) script.Expect("MessageDlg", esperada, int(mrOk));
        try {
            wiz->Q_Pedido->Post();
            return {};
        } catch (const rtl::EAbort&) {
            return esperada.isEmpty() ? QStringLiteral("?") : esperada;
        }
    }
    // Writes the new header as the screen saves it, the screen staying open.
    qint64 grava() {
        t->Grava();
        return campo("SEQUENCIAL_PEDIDO").AsInteger();
    }
    int conta(const std::string& sql) { return std::stoi(valorSql(sql)); }

    TelaDevolucao tela;
    TF_DevolucaoMercadoriaAssistente* wiz = nullptr;
    TF_DevolucaoDigitacaoPedido* t = nullptr;
};

}  // namespace devolucaotest
