#pragma once
// What the tests of the two butcher distribution screens share: a clone of the demo data per
// case (the screens commit what they save), the screen opened on a butcher load, the
// customer and condition typed as the user does, and what was saved.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QPointer>

#include "FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "frame/U_Biblioteca.h"
#include "platform/ui/Screens.h"

namespace billingtest {

// A distribution of an order (110 unless told) to a customer, with items "code:quantity" (and
// their weight).
inline std::string distribuicao(int id, int cliente, std::initializer_list<std::pair<int, const char*>> itens, int condicao = 2,
                                const char* peso = "NULL", int pedido = 110) {
    std::string sql = "INSERT INTO velmo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido, "
                      "sequencial_condicao_pagamento) VALUES (" +
                      std::to_string(id) + ", " + std::to_string(cliente) + ", " + std::to_string(pedido) + ", " +
                      std::to_string(condicao) + ");";
    for (auto& [codigo, qtde] : itens)
        sql += "INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, "
               "sequencial_produto, quantidade, valor_unitario, peso_marchant) SELECT " +
               std::string("nextval('velmo_ven.sq_distribuicao_marchant_item'), ") + std::to_string(id) + ", sequencial_produto, " +
               qtde + ", 40, " + peso + " FROM velmo_ven.produto WHERE codigo_produto = " + std::to_string(codigo) + ";";
    return sql;
}

template <class Tela>
class DistribuicaoMarchantTeste : public BibliotecaClonada {
protected:
    DistribuicaoMarchantTeste(const char* tela, int carga, int pedido) : nomeTela_(tela), carga_(carga), pedido_(pedido) {}
    void SetUp() override {
        iniciaClone("t_distribuicao_");
        destino = sessaoClone;
    }
    void TearDown() override {
        fechaTela();
        platform::ui::ScreenRegistry::Unregister(nomeTela_);
        if (outra) PQfinish(outra);
        BibliotecaClonada::TearDown();
    }
    static void exec(PGconn* c, const std::string& sql) {
        PGresult* r = PQexec(c, sql.c_str());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK) << PQerrorMessage(c);
        PQclear(r);
    }
    void fechaTela() {
        if (tela) tela->Free();
        romaneio.Close();
    }
    // A fresh clone for the next case of a table.
    void novoCaso() {
        fechaTela();
        soltaClone();
        iniciaClone("t_distribuicao_");
        destino = sessaoClone;
    }
    Tela& abre() {
        romaneio.SetSql(QStringLiteral("SELECT sequencial_romaneio FROM velmo_ven.romaneio WHERE sequencial_romaneio = :r"));
        romaneio.ParamByName("r").setAsInteger(carga_);
        romaneio.Open();
        tela = platform::ui::Form::Create<Tela>(nullptr);
        tela->Q_Romaneio = &romaneio;
        tela->Show();
        return *tela;
    }
    // Types the customer and leaves the field; false when refused.
    bool cliente(const QString& codigo) {
        tela->SetActiveControl(tela->Edit_Cliente);
        tela->Edit_Cliente->TypeText(codigo);
        return tela->SetActiveControl(tela->Edit_Condicao);
    }
    void condicao(const QString& codigo) {
        tela->SetActiveControl(tela->Edit_Condicao);
        tela->Edit_Condicao->TypeText(codigo);
        if (tela->Edit_Distribuicao->isVisibleTo(tela)) tela->SetActiveControl(tela->Edit_Distribuicao);
        else tela->SetActiveControl(tela->DBGrid1);
    }
    // Rows of a grid as "field:field:...".
    static QStringList linhas(platform::ui::Grid& g, std::initializer_list<const char*> campos = {"CODIGO_PRODUTO", "QUANTIDADE"}) {
        QStringList out;
        for (int r = 0; r < g.ViewRowCount(); ++r) {
            QStringList l;
            for (const char* c : campos) l << g.ViewText(r, c);
            out << l.join(':');
        }
        return out;
    }
    // What a customer was given in the order: "code:quantity" (and ":weight").
    std::string itens(int cliente, bool peso = false) {
        return valorSql("SELECT COALESCE(string_agg(p.codigo_produto || ':' || i.quantidade" +
                        std::string(peso ? " || ':' || COALESCE(CAST(i.peso_marchant AS text), '-')" : "") +
                        ", ',' ORDER BY p.codigo_produto, i.id_distribuicao_marchant_item), '-') "
                        "FROM velmo_ven.distribuicao_marchant d JOIN velmo_ven.distribuicao_marchant_item i "
                        "ON i.id_distribuicao_marchant = d.id_distribuicao_marchant JOIN velmo_ven.produto p "
                        "ON p.sequencial_produto = i.sequencial_produto WHERE d.sequencial_pedido = " + std::to_string(pedido_) +
                        " AND d.codigo_cliente = " +
                        std::to_string(cliente));
    }
    // The quantity distributed in the order, as the other session sees it.
    std::string distribuidoNaOutra() {
        const std::string sql =
            "SELECT SUM(i.quantidade) FROM velmo_ven.distribuicao_marchant_item i JOIN velmo_ven.distribuicao_marchant d "
            "ON d.id_distribuicao_marchant = i.id_distribuicao_marchant WHERE d.sequencial_pedido = " + std::to_string(pedido_);
        PGresult* r = PQexec(outra, sql.c_str());
        std::string v = PQgetvalue(r, 0, 0);
        PQclear(r);
        return v;
    }

    const char* nomeTela_;
    int carga_, pedido_;
    platform::db::Query romaneio;
    QPointer<Tela> tela;
    std::string destino;  // the clone, for a second session
    PGconn* outra = nullptr;
};

}  // namespace billingtest
