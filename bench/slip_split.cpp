// Cuts a slip's bar code into the payment line's columns with a twelve-piece configuration, 10
// and 1,000 times, as Enter in the slip page's code edit does, and prints the microseconds of one
// cut and the statements of one cut (the configuration read, then the slip-field grid rebuilt:
// its columns and its rows). The bare reference is the least the same work needs: the same three
// statements through libpq (the configuration, the grid's columns, the grid's rows built from
// one-row selections) and the substring cut of the same positions. Needs the test cluster
// (scripts/pg start test) and its template database.
// Goal: the fields shown at once after a scan (well under 100 ms a code), one configuration read a cut.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <libpq-fe.h>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "slip_split";

// Title 99721 of the demo's supplier 99501 with a Banco do Brasil slip line whose bar-code type
// cuts the code in twelve pieces (two columns in several pieces).
const char kTitulo[] = R"SQL(
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco = 1;
INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES (99721, 1, 'DOZE PARTES', 0);
INSERT INTO velmo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao,
  tamanho, tipo) VALUES
  (997201, 99721, 1, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0), (997202, 99721, 1, 2, 'Moeda', 'MOEDA', 4, 1, 0),
  (997203, 99721, 1, 3, 'Dígito', 'DIGITO_CODIGO_BARRA', 5, 1, 0), (997204, 99721, 1, 4, 'Fator', 'FATOR_VENCIMENTO', 6, 4, 0),
  (997205, 99721, 1, 5, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0), (997206, 99721, 1, 6, 'Carteira', 'CARTEIRA', 20, 2, 0),
  (997207, 99721, 1, 7, 'Nosso Número', 'NOSSO_NUMERO', 22, 4, 0), (997208, 99721, 1, 8, 'Nosso Número', 'NOSSO_NUMERO', 26, 4, 0),
  (997209, 99721, 1, 9, 'Nosso Número', 'NOSSO_NUMERO', 30, 3, 0), (997210, 99721, 1, 10, 'Campo Livre', 'CAMPO_LIVRE', 33, 4, 0),
  (997211, 99721, 1, 11, 'Campo Livre', 'CAMPO_LIVRE', 37, 4, 0), (997212, 99721, 1, 12, 'Campo Livre', 'CAMPO_LIVRE', 41, 4, 0);
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99721, 'B-S', 1, 99501, date '2026-12-01', date '2026-12-31', 1000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, codigo_indice, codigo_banco_fornecedor, id_tipo_codbar) VALUES (99721, 99721, 10, 1, '31', 1, 1, 99721);
)SQL";

// The three statements of a cut, as bare texts.
const char kBareConfig[] =
    "SELECT c.nome_campo, c.posicao, c.tamanho, c.ordem, MAX(c.posicao + c.tamanho - 1) OVER () AS posicao_maxima "
    "FROM velmo_fin.v_config_boleto c WHERE c.id_tipo_codbar = CAST($1 AS numeric) AND c.tipo = CAST($2 AS numeric) ORDER BY c.ordem";
const char kBareCampos[] =
    "SELECT c.descricao, c.nome_campo FROM velmo_fin.v_config_boleto c "
    "WHERE COALESCE(c.id_tipo_codbar, 0) = CAST($1 AS numeric) AND c.tipo = CAST($2 AS numeric) "
    "GROUP BY c.descricao, c.nome_campo ORDER BY MIN(c.ordem), c.nome_campo";

// One statement through libpq, its rows read as texts.
long long bareExec(PGconn* c, const std::string& sql, const std::vector<std::string>& valores) {
    std::vector<const char*> v;
    for (const auto& s : valores) v.push_back(s.c_str());
    PGresult* r = PQexecParams(c, sql.c_str(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s: %s\n", kQuem, PQresultErrorMessage(r));
        std::exit(1);
    }
    long long n = 0;
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j) n += PQgetlength(r, i, j);
    PQclear(r);
    return n;
}

const int kPosicoes[][2] = {{1, 3}, {4, 1}, {5, 1}, {6, 4}, {10, 10}, {20, 2}, {22, 4}, {26, 4}, {30, 3}, {33, 4}, {37, 4}, {41, 4}};

const char* const kTipo[] = {"99721", "0"};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_boleto", kQuem, std::string(kTitulo) + bench::titulosPagarVisiveis(), 1);
    auto& db = lib.db();
    bench::TelaModalidade aberta(99721);
    auto& tela = *aberta.tela;
    tela.MostraTabBanco();
    auto* edit = tela.Componente<platform::ui::Edit>(QStringLiteral("edtCodBarBB"));
    const QString codigo = QStringLiteral("00194975500000123451234567890123456789012345");
    edit->setText(codigo);
    tela.SetarCodBarraBoleto();
    for (int vezes : {10, 1000}) {
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) tela.SetarCodBarraBoleto();
        const double corte = bench::seconds(t0, Clock::now());
        const long long comandos = db.log().count() - antes;
        t0 = Clock::now();
        long long tamanho = 0;
        for (int v = 0; v < vezes; ++v) {
            bareExec(lib.conn, kBareConfig, {"99721", "0"});
            for (const auto& p : kPosicoes) tamanho += codigo.mid(p[0] - 1, p[1]).size();
            // The grid: its columns, then one one-row selection per column.
            PGresult* r = PQexecParams(lib.conn, kBareCampos, 2, nullptr, kTipo, nullptr, nullptr, 0);
            std::string uniao;
            std::vector<std::string> valores;
            for (int i = 0; i < PQntuples(r); ++i) {
                if (i) uniao += " UNION ALL ";
                const int k = 3 * i;
                uniao += "SELECT CAST($" + std::to_string(k + 1) + " AS varchar(100)) AS descricao_campo, CAST($" +
                         std::to_string(k + 2) + " AS varchar(60)) AS nome_campo, CAST($" + std::to_string(k + 3) +
                         " AS varchar(500)) AS valor_campo";
                valores.push_back(PQgetvalue(r, i, 0));
                valores.push_back(PQgetvalue(r, i, 1));
                valores.push_back(codigo.left(3).toStdString());
            }
            PQclear(r);
            bareExec(lib.conn, uniao, valores);
        }
        const double bare = bench::seconds(t0, Clock::now());
        std::printf("%s: %d codes: %.1f us per code (%.2f statements: 1 configuration read, 2 of the grid), the bare statements and cut "
                    "%.1f us (%lld characters)\n",
                    kQuem, vezes, corte * 1e6 / vezes, double(comandos) / vezes, bare * 1e6 / vezes, tamanho / vezes);
        if (vezes == 1000)
            std::printf("ratio %.2f (ours/bare per code: %.1f us / %.1f us; %.2f statements a cut; 12 pieces)\n",
                        corte / (bare > 0 ? bare : 1e-9), corte * 1e6 / vezes, bare * 1e6 / vezes, double(comandos) / vezes);
    }
    return 0;
}
