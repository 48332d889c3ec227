#pragma once
// The datasets and statements of the CF-e SAT client. The tag datasets read the views of
// velmo_pdv: their columns are the keys of the coupon text (tag, underscore, field id of the
// layout, reported in upper case) up to the column FIM, which stops the walk; the row keys follow.
namespace edoc {

// The coupon with its station, the company's SAT parameters and the customer's address (the
// rural property's when the coupon has one).
inline constexpr char Q_PDV_CUPOM_SQL[] = R"SQL(
SELECT p.sequencial_pdv, p.nfce_impressora, p.sat_serie, p.sat_porta, p.sat_ip, p.sat_versao, p.sat_sign_ac, p.forma_impressao,
       c.numero_cupom, c.chave_acesso, c.situacao, c.criacao_user, c.tipo_emissao_nfce,
       pa.sat_delimitador, pa.cnpj_software_house, pe.sat_id_modelo_documento,
       CASE WHEN c.cpf = '00000000000' THEN 0 ELSE 1 END AS informado_cliente,
       a.endereco AS cli_end, a.bairro AS cli_bairro, initcap(a.municipio) AS cli_muni, a.uf AS cli_uf,
       c.id_cupom
  FROM velmo_pdv.cupom c
  JOIN velmo_pdv.vw_endereco_cupom a ON a.id_cupom = c.id_cupom
  LEFT JOIN velmo_pdv.pdv p ON p.sequencial_pdv = c.sequencial_pdv
  LEFT JOIN velmo_pdv.parametros pa ON pa.codigo_empresa = c.codigo_empresa
  LEFT JOIN velmo_pdv.parametro_empresa pe ON pe.codigo_empresa = c.codigo_empresa
 WHERE c.id_cupom = :id_cupom
)SQL";

// One station.
inline constexpr char Q_PARAMETRO_PDV_SQL[] =
    "SELECT sat_porta, sat_ip, sequencial_pdv, nfce_impressora, sat_serie, forma_impressao FROM velmo_pdv.pdv "
    "WHERE sequencial_pdv = :sequencial_pdv";

inline constexpr char Q_TagsSAT_SQL[] = "SELECT * FROM velmo_pdv.vw_tags_sat WHERE id_cupom = :P_ID_CUPOM";

inline constexpr char Q_TagsSatItem_SQL[] =
    "SELECT * FROM velmo_pdv.vw_tags_sat_item WHERE id_cupom = :P_ID_CUPOM ORDER BY id_cupom, sequencial_ins";

// Card receipts, then typed ones, then cash with the change.
inline constexpr char Q_TagsRecebCupom_SQL[] =
    "SELECT * FROM velmo_pdv.vw_tags_receb_cupom WHERE id_cupom = :P_ID_CUPOM ORDER BY bloco, id_cupom_recebimento";

inline constexpr char AtualizaTX2Cupom_SQL[] = "UPDATE velmo_pdv.cupom SET txt2 = :TXT2 WHERE id_cupom = :ID_CUPOM";

// The SAT's state of the coupon; the authorisation date is written once. A row already in the
// state is left alone, and an empty state matches no row.
inline constexpr char AtualizaSituacaoCupom_SQL[] = R"SQL(
UPDATE velmo_pdv.cupom
   SET situacao = CAST(:SITUACAO AS varchar),
       chave_acesso = :CHAVE_ACESSO,
       numero_documento = :NUMERO_DOCUMENTO,
       serie_nfe = :SERIE_NFE,
       data_autorizacao = CASE WHEN CAST(:SITUACAO AS varchar) = 'A' THEN COALESCE(data_autorizacao, CAST(:DATA_EMISSAO AS timestamp(0)))
                               ELSE data_autorizacao END
 WHERE id_cupom = :ID_CUPOM
   AND CAST(:SITUACAO AS varchar) IS NOT NULL
   AND situacao IS DISTINCT FROM CAST(:SITUACAO AS varchar)
)SQL";

}  // namespace edoc
