// Confirms 10 and 1,000 pending lines of the instruction screen opened by a goods return (each
// row written, linked to the return, its title under selection key 5), beside its bare side: the
// statements the confirmation sent, sent again with the same values straight through libpq,
// prepared, with the return's links taken out first so that they are made again, rolled back
// (also a bare batch insert of the same rows alone); prints the statements
// each line sends. Needs the test cluster
// (scripts/pg start test) and its template.
// Goal: ms per line at most 3x its statements sent bare, flat from 10 to 1,000.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "Reenvio.h"
#include "frame/U_Telas.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente_SQL.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Instrucao_Titulo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "instruction_return";

// 1,000 open titles of customer 1 at company 1 and the return 1779 they are instructed for.
const char kTitulos[] = R"SQL(
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       valor_recebido, codigo_especie, codigo_indice, origem)
SELECT 1770000 + n, 'IR' || n, 1, 1, 1, 1, 237, 1, TIMESTAMP '2029-12-01', TIMESTAMP '2030-01-01', TIMESTAMP '2030-01-01',
       100 + n, 0, 'DM', 1, 'F'
  FROM generate_series(1, 1000) n;
INSERT INTO velmo_ven.devolucao_pedido (id_devolucao_pedido, data) VALUES (1779, TIMESTAMP '2029-12-05');
ANALYZE;
)SQL";

class TelaDevolucao : public invoicing::TF_DevolucaoMercadoria {
public:
    TelaDevolucao() {
        id_devolucao_pedido = 1779;
        invoicing::F_DevolucaoMercadoria = this;
    }
    ~TelaDevolucao() override { invoicing::F_DevolucaoMercadoria = nullptr; }
    void RetiraItemTrabalho() override {}
};

void linhas(receivables::TF_Instrucao_Titulo& tela, int n) {
    auto& q = *tela.Q_Instrucao;
    q.Close();
    q.Open();
    for (int i = 1; i <= n; ++i) {
        q.Append();
        q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(1770000 + i);
        q.FieldByName(QStringLiteral("VALOR")).SetAsString(QString::number(100 + i));
        q.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetValue(1713);
        q.FieldByName(QStringLiteral("DATA")).SetValue(QDate(2030, 1, 2));
        q.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("812,4"));
        q.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("."));
        q.Post();
    }
}

const char kBare[] =
    "INSERT INTO velmo_fin.instrucao_titulo (id_instrucao_titulo, codigo_instrucao, sequencial_titulo_receber, data, usuario, "
    "complemento, observacao) SELECT nextval('velmo_fin.sq_instrucao_titulo'), 1713, 1770000 + n, DATE '2030-01-02', "
    "CAST(velmo.uid() AS varchar), '812,4', '.' FROM generate_series(1, CAST(:n AS integer)) n";

void limpa(platform::db::Database& db) {
    db.exec(QStringLiteral("DELETE FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber > 1770000"));
    db.exec(QStringLiteral("DELETE FROM velmo.clausula_in WHERE chave = 5"));
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_instrucao_devolucao", kQuem, kTitulos, 1);
    auto& db = lib.db();
    TelaDevolucao devolucao;
    platform::ui::DialogScript script;
    script.onFailure = [](const QString&) {};
    platform::ui::DialogService::Instance().SetScript(&script);
    auto* tela = platform::ui::Form::Create<receivables::TF_Instrucao_Titulo>(nullptr);
    velmo::telas::InstrucaoDevolucao pedido;
    pedido.sqlTitulos = QString::fromUtf8(invoicing::Q_InstrucaoTitulo_SQL);
    pedido.sequencialPedido = qint64(0);
    tela->InstrucaoDevolucao(pedido);
    tela->Show();
    QApplication::processEvents();
    const int vezes = 3;
    double razao = 0;
    for (int n : {10, 1000}) {
        double nosso = 0, nu = 0, soInsert = 0;
        long long comandos = 0;
        for (int v = 0; v < vezes; ++v) {
            limpa(db);
            linhas(*tela, n);
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Operação confirmada !"), int(platform::ui::mrOk));
            db.log().clear();
            db.log().keepSent = true;
            auto t0 = Clock::now();
            tela->b_confirmarClick(nullptr);
            nosso += bench::seconds(t0, Clock::now());
            db.log().keepSent = false;
            comandos += db.log().count();
            // The bare side: the confirmation's own statements (the lines in one insert, their
            // links to the return, the selection keys, the list read again) sent again bare.
            nu += bench::reenvia(lib.conn, db.log().sent(), "DELETE FROM velmo_ven.devolucao_pedido_instrucao WHERE id_devolucao_pedido = 1779",
                                 kQuem).ms / 1000;
            limpa(db);
            auto b0 = Clock::now();
            platform::db::Sql(QString::fromUtf8(kBare)).Bind("n", n).Exec();
            soInsert += bench::seconds(b0, Clock::now());
        }
        // The confirmation's fixed statements (savepoint, the list's reopening) spread over the lines.
        std::printf("return lines, %d: %.3f ms per line, bare %.3f ms per line (the batch insert alone %.3f ms), %.2f statements per line\n", n,
                    nosso / vezes / n * 1000, nu / vezes / n * 1000, soInsert / vezes / n * 1000, double(comandos) / vezes / n);
        if (n == 1000) razao = nosso / nu;
    }
    tela->Free();
    platform::ui::DialogService::Instance().SetScript(nullptr);
    std::printf("ratio %.2f (ours/bare confirmation of 1000 return lines / its statements sent bare)\n", razao);
    return 0;
}
