#include "frame/U_NFe_Conferencia_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace velmo {

const char Q_Conferencia_SQL[] =
    "SELECT /*PRG #8110*/ v.*, CASE WHEN v.tipo_documento = 0 THEN 2 ELSE 1 END AS tipo_nota,"
    " lpad(CAST(v.id_nota_fiscal AS text), 8, '0') AS nota_saida,"
    " 'FONE: ' || COALESCE(v.telefone_emitente, '') AS fone_emitente,"
    " velmo.formata_cnpj(v.cgc_emitente) AS cnpj_emitente,"
    " velmo.formata_cnpj(v.cgc_transportadora) AS cpf_cnpj_transportadora,"
    " velmo.formata_cnpj(v.cgc_destinatario) AS cnpj_cpf_destinatario,"
    " trim(COALESCE(v.cep_emitente, '') || ' ' || COALESCE(v.municipio_emitente, '') || ' - '"
    "      || COALESCE(v.uf_emitente, '')) AS endereco_municipio,"
    " trim(COALESCE(v.endereco_emitente, '') || ', ' || COALESCE(v.numero_emitente, '') || ' '"
    "      || COALESCE(v.bairro_emitente, '')) AS endereco_remetente,"
    " COALESCE(v.endereco_dest, '') || ',' || COALESCE(v.numero_destinatario, '') AS endereco_destinatario,"
    " CASE v.forma_pagamento WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO' ELSE 'OUTROS' END"
    "   AS descricao_faturamento,"
    " CASE v.modalidade_frete WHEN 0 THEN 1 WHEN 1 THEN 2 END AS modalidade_fretes,"
    " CAST(v.data_emissao AS date) AS data_emissao_nota, CAST(v.data_saida_entrada AS date) AS data_saida_entrada_nota,"
    " to_char(velmo.sysdate(), 'HH24:MI') AS hora_saida"
    "  FROM velmo_nfe.vw_nfe2 v"
    " WHERE v.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = :CHAVE)"
    " ORDER BY v.id_nota_fiscal";

const char Q_ConferenciaItem_SQL[] =
    "SELECT /*PRG #8110*/ v.*, CAST(replace(v.valor_unitario, ',', '.') AS numeric) AS valor_unitario_numerico"
    "  FROM velmo_nfe.vw_item_nfe2 v WHERE v.id_nota = :NOTA ORDER BY v.id_item_saida_produto";

const char Q_ConferenciaFatura_SQL[] =
    "SELECT /*PRG #8110*/ v.numero_titulo, v.valor, CAST(v.data_vencimento AS date) AS data_vencimento"
    "  FROM velmo_nfe.vw_fatura2 v WHERE v.id_nota = :NOTA ORDER BY v.data_vencimento, v.numero_titulo";

const char Q_ConferenciaFaturaComValor_SQL[] =
    "SELECT /*PRG #8110*/ v.numero_titulo, v.valor, CAST(v.data_vencimento AS date) AS data_vencimento"
    "  FROM velmo_nfe.vw_fatura2 v WHERE v.id_nota = :NOTA AND v.valor > 0 ORDER BY v.data_vencimento, v.numero_titulo";

VELMO_SQL_CATALOG(NFeConferencia, Q_Conferencia_SQL);
VELMO_SQL_CATALOG(NFeConferencia, Q_ConferenciaItem_SQL);
VELMO_SQL_CATALOG(NFeConferencia, Q_ConferenciaFatura_SQL);
VELMO_SQL_CATALOG(NFeConferencia, Q_ConferenciaFaturaComValor_SQL);

}  // namespace velmo
