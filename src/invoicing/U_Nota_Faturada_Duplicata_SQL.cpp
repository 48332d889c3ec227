#include "invoicing/U_Nota_Faturada_Duplicata_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

#define VELMO_DUPLICATA_CLIENTE                                                                          \
    "c.razao_social, c.endereco || ', ' || COALESCE(c.numero, '') AS endereco, c.cep, c.cgc, "          \
    "c.inscricao_estadual, c.bairro, ci.descricao, ci.uf "
// The billing address of the customer as the Ostravel form prints it (alias cc: the billing city).
#define VELMO_DUPLICATA_COBRANCA                                                                         \
    "c.tipo_pessoa, CASE WHEN COALESCE(c.endereco_cobranca, '') <> '' "                                  \
    "THEN c.endereco_cobranca || COALESCE(', ' || NULLIF(c.numero_cobranca, ''), '') "                   \
    "ELSE c.endereco || COALESCE(', ' || NULLIF(c.numero, ''), '') END AS endereco_cobranca, "          \
    "COALESCE(cc.descricao, '') AS praca_pagamento, COALESCE(c.uf_cobranca, '') AS uf_cobranca, "       \
    "COALESCE(c.cep_cobranca, '') AS cep_cobranca "

const char Q_Impressao_Duplicata_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.data_emissao, nf.sequencial_nota_saida, nf.nota_saida, t.valor, "
    "t.numero_titulo, CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original "
    "ELSE t.data_vencimento END AS data_vencimento, t.desconto, t.data_desconto, " VELMO_DUPLICATA_CLIENTE
    "FROM velmo_mat.nota_saida nf "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nf.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "WHERE t.data_baixa IS NULL\n";

const char Q_DuplicataSemTitulo_SQL[] =
    "SELECT /*PRG#4492*/ nf.data_emissao, CAST(nf.nota_saida AS varchar) AS numero_titulo, "
    "nf.data_emissao + COALESCE(pc.dias, 0) * interval '1 day' AS data_vencimento, nf.desconto, nf.valor_total AS valor, "
    "CAST(NULL AS timestamp) AS data_desconto, nf.sequencial_nota_saida, nf.nota_saida, " VELMO_DUPLICATA_CLIENTE ", "
    // What the Ostravel form reads of a duplicate, taken from the note.
    "CAST(NULL AS numeric) AS sequencial_titulo_receber, nf.valor_total AS valor_duplicata, "
    "nf.valor_total AS valor_nota_saida, CAST(0 AS numeric) AS mora_diaria, " VELMO_DUPLICATA_COBRANCA
    "FROM velmo_mat.nota_saida nf "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = nf.sequencial_pedido "
    "LEFT JOIN velmo_ven.parcela_condicao_pagamento pc ON pc.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade_cobranca "
    "WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber r "
    "WHERE r.sequencial_nota_saida = nf.sequencial_nota_saida)\n";

const char Q_Impressao_Duplicata_Ostravel_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.data_emissao, t.numero_titulo, t.data_vencimento, t.desconto, "
    "t.valor AS valor_duplicata, t.data_desconto, t.mora_diaria, nf.nota_saida, nf.valor_total AS valor_nota_saida, "
    "c.razao_social, c.inscricao_estadual, c.cgc, " VELMO_DUPLICATA_COBRANCA
    "FROM velmo_mat.nota_saida nf "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nf.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade_cobranca "
    "WHERE nf.sequencial_nota_saida IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 1)";

const char Q_Titulo_Observacao_SQL[] =
    "select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,\n"
    "t.observacao2, t.observacao3, t.observacao4\n"
    " From Velmo_fin.titulo_receber_observacao t\n"
    " Where t.sequencial_titulo_receber =:sequencial_titulo_receber";
#undef VELMO_DUPLICATA_CLIENTE
#undef VELMO_DUPLICATA_COBRANCA

const char Duplicata_TitulosChave2_SQL[] =
    "INSERT INTO VELMO.CLAUSULA_IN (CHAVE, NUMERO) SELECT DISTINCT 2, t.sequencial_titulo_receber "
    "FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "WHERE r.sequencial_nota_saida IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 1) AND t.data_baixa IS NULL";

VELMO_SQL_CATALOG(NotaFaturadaDuplicata, Q_Impressao_Duplicata_SQL);
VELMO_SQL_CATALOG(NotaFaturadaDuplicata, Duplicata_TitulosChave2_SQL);
VELMO_SQL_CATALOG(NotaFaturadaDuplicata, Q_DuplicataSemTitulo_SQL);
VELMO_SQL_CATALOG(NotaFaturadaDuplicata, Q_Impressao_Duplicata_Ostravel_SQL);
VELMO_SQL_CATALOG(NotaFaturadaDuplicata, Q_Titulo_Observacao_SQL);

}  // namespace invoicing
