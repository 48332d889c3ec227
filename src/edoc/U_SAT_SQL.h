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
       CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.endereco ELSE cli.endereco END AS cli_end,
       CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE cli.bairro END AS cli_bairro,
       initcap(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN cip.descricao ELSE cic.descricao END) AS cli_muni,
       CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN cep_p.uf ELSE cep_c.uf END AS cli_uf,
       c.id_cupom
  FROM velmo_pdv.cupom c
  LEFT JOIN velmo_pdv.pdv p ON p.sequencial_pdv = c.sequencial_pdv
  LEFT JOIN velmo_pdv.parametros pa ON pa.codigo_empresa = c.codigo_empresa
  LEFT JOIN velmo_pdv.parametro_empresa pe ON pe.codigo_empresa = c.codigo_empresa
  LEFT JOIN velmo_pdv.cliente cli ON cli.codigo_cliente = c.codigo_cliente
  LEFT JOIN velmo_pdv.cep cep_c ON cep_c.cep = cli.cep
  LEFT JOIN velmo_pdv.cidade cic ON cic.codigo_cidade = cli.codigo_cidade
  LEFT JOIN velmo_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural
  LEFT JOIN velmo_pdv.cep cep_p ON cep_p.cep = pr.cep
  LEFT JOIN velmo_pdv.cidade cip ON cip.codigo_cidade = pr.codigo_cidade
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
