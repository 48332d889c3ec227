// Opens orders of 1, 20 and 200 items of a load on the order detail as the expedition tab's
// order edit does, on the demo data, and prints the statements and the time of one opening
// beside the narrowed order query run bare: the statements should not grow with the items.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: the statements of one opening the same for 1, 20 and 200 items.
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "PedidoBench.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedido_Registro_SQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "order_edit";

// Orders 99501, 99502 and 99503 of company 3 with 1, 20 and 200 items, copied from demo order
// 205 and its first item after these rows: the session user is an employee who sees every order.
const char kPreparo[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos)
VALUES (99501, upper(session_user), 'Bench', 1, 1) ON CONFLICT DO NOTHING;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_pedido", kQuem, std::string(kPreparo) + bench::copiasPedido205(99500) + "ANALYZE;\n", 3);
    orders::RegistraDigitacaoPedido();
    auto& db = lib.db();
    auto& script = lib.script;

    const QDate emissao = bench::emissaoPedido(db, 99501);


    const int vezes = 10;
    int rc = 0;
    double ultimo = 0;
    for (int c = 1; c <= 3; ++c) {
        const long long pedido = 99500 + c;
        long long comandos = 0, comandosBare = 0;
        double tempo = 0, tempoBare = 0;
        for (int v = 0; v < vezes; ++v) {
            script.ExpectModal("F_DigitacaoPedidoDetalhe", [](platform::ui::Form& f) { f.SetModalResult(platform::ui::mrCancel); });
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            platform::ui::ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kDigitacaoPedido), nullptr,
                                               velmo::telas::EditaPedidoRomaneio{3, pedido, emissao});
            tempo += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;

            platform::db::Query q(nullptr);
            q.SetSql(QString::fromUtf8(orders::MainTable_SQL));
            velmo::SubstituiTextoSQL(q, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
            velmo::SubstituiTextoSQL(q, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
            for (const char* p : {"REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA"})
                q.ParamByName(QString::fromLatin1(p)).setValue(0);
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(3);
            q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
            q.ParamByName(QStringLiteral("USUARIO")).setValue(velmo::RetornaUsuario());
            q.ParamByName(QStringLiteral("DATA")).setValue(QDateTime(emissao, QTime(0, 0)));
            q.ParamByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(emissao, QTime(0, 0)));
            const long long antesBare = db.log().count();
            auto t1 = Clock::now();
            q.Open();
            tempoBare += bench::seconds(t1, Clock::now());
            comandosBare += db.log().count() - antesBare;
            if (q.RecordCount() != 1) rc = 1;
        }
        if (!script.Done()) rc = 1;
        const int itens = c == 1 ? 1 : c == 2 ? 20 : 200;
        ultimo = double(comandos) / vezes;
        std::printf("order of %d items: %lld statements per opening, %.4f s; order query alone: %lld statements, %.4f s\n", itens,
                    comandos / vezes, tempo / vezes, comandosBare / vezes, tempoBare / vezes);
    }
    std::printf("statements per order opening (200 items): %.0f\n", ultimo);
    return rc;
}
