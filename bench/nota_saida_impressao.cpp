// Prints 10 and then 200 outgoing notes of 20 items in the Nurvesta layout (one job for the run,
// each note numbered, printed and marked in its own transaction) to the page dump and to an ESC/P
// file: milliseconds and statements per note, and how long each note held the note-number lock.
// Works on a clone of the test cluster's template (scripts/test builds it) or on VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "ImpressaoBench.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida.h"

using Clock = std::chrono::steady_clock;

static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorifico Bench', 'FRIG');
INSERT INTO velmo_ven.parametros (codigo_empresa, imprime_frete_nota, utiliza_selo_fiscal) VALUES (1, 1, 1);
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'UMUARAMA', 'PR');
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cep)
SELECT g, g, 'CLIENTE ' || g, 'RUA ' || g, '1', 'CENTRO', 1, 'PR', '87500-000' FROM generate_series(1, 200) g;
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, codigo_cidade, uf, cep,
                               cgc, inscricao_estadual, tipo_pessoa)
SELECT g, g, 'CLIENTE ' || g || ' LTDA', 'RUA ' || g, '1', 'CENTRO', 1, 'PR', '87500-000', '11222333000181', '9012345670', 'J'
  FROM generate_series(1, 200) g;
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, codigo_cidade, cgc) VALUES (1, 'TRANSPORTES', 1, '44555666000172');
INSERT INTO velmo_fin.representante (codigo_representante, razao_social) VALUES (1, 'REPRESENTANTE');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (209, 'VENDA', '1', 'NF');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'BOLETO', 'BO');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES (5101, 'S', 'VENDA DE PRODUCAO');
INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, observacao) VALUES (1, 'OBSERVACAO DO GRUPO DE ICMS DOS CORTES BOVINOS RESFRIADOS');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, tipo_frete, codigo_grupo_icms)
SELECT g, 100 + g, 'CORTE BOVINO ' || g, 'KG', 'C', 1 FROM generate_series(1, 20) g;
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) VALUES (1, 1, 'ABC1D23');
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, id_especie_cobranca, sequencial_romaneio)
SELECT g, g, 1, g, 1, 209, 1, 1 FROM generate_series(1, 200) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
       codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao,
       situacao, tipo_frete, valor_frete, total_produtos, valor_total, quantidade_volumes, especie_volumes, peso_bruto,
       peso_liquido, observacoes_corpo, selo_fiscal)
SELECT g, 900000 + g, 1, g, 1, g, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', timestamp '2026-12-15 08:00', 'G', 'C',
       25, 4000, 4025, 20, 'CAIXA', 420, 400, 'MERCADORIA TRANSPORTADA SOB REFRIGERACAO', '000' || g
  FROM generate_series(1, 200) g;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, quantidade,
       valor_unitario, codigo_situacao_tributaria, codigo_unidade_medida, aliquota_icms, codigo_natureza_operacao)
SELECT n * 100 + p, n, p, 20, 2, 10, '000', 'KG', 12, 5101 FROM generate_series(1, 200) n CROSS JOIN generate_series(1, 20) p;
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, base_calculo, imposto_debitado)
SELECT g, g, 1, 4000, 480 FROM generate_series(1, 200) g;
ANALYZE;
)SQL";

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::PalcoImpressao palco("nota_saida_impressao", kFill, 1);
    PGconn* conn = palco.conn;
    platform::db::Database& db = palco.db;
    invoicing::TF_Nota_Faturada& tela = palco.tela;
    tela.RDprint4->MostrarProgresso = false;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);

    double msPorNota = 0, comandosPorNota = 0, bloqueioPorNota = 0;
    int primeira = 1;
    for (int quantidade : {10, 200}) {
        if (quantidade == 200) {
            // The same notes again: back to unprinted, numbering from the start.
            bench::mustRun(conn, "UPDATE velmo_mat.nota_saida SET situacao = 'G'; DELETE FROM velmo_mat.nota_saida_sequencia",
                           "nota_saida_impressao");
            primeira = 1;
        }
        velmo::LimpaClausulaIn(0);
        for (int n = primeira; n < primeira + quantidade; ++n) velmo::InsereClausulaIn(0, (long long)n);
        script.Expect(QStringLiteral("PrintDialog"), {}, true);
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        printing::MotorNotaSaida motor(tela, printing::LayoutNurvesta());
        motor.Executa();
        const auto t1 = Clock::now();
        const QString dump = tela.RDprint4->Dump();
        const auto t2 = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const auto& bloqueios = motor.TemposBloqueioMs();
        msPorNota = ms / quantidade;
        comandosPorNota = double(db.log().count() - antes) / quantidade;
        bloqueioPorNota = std::accumulate(bloqueios.begin(), bloqueios.end(), 0.0) / double(bloqueios.size());
        std::printf("%3d notas: %.1f ms (%.2f ms/nota), dump %.1f ms (%lld bytes), ESC/P %lld bytes, %.1f comandos/nota, "
                    "bloqueio medio %.2f ms/nota\n",
                    quantidade, ms, msPorNota, std::chrono::duration<double, std::milli>(t2 - t1).count(),
                    (long long)dump.size(), (long long)tela.RDprint4->EscP().size(), comandosPorNota, bloqueioPorNota);
        primeira += quantidade;
    }
    std::printf("nota_saida_impressao: %.2f ms/nota, %.1f comandos/nota, bloqueio %.2f ms/nota (200 notas de 20 itens)\n",
                msPorNota, comandosPorNota, bloqueioPorNota);
    return 0;
}
