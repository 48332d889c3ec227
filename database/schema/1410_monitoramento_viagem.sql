-- The trip-monitoring platforms: the company's platform parameters, the registry's login domain,
-- the ids the platforms give a load, its orders' routes and the vehicle and driver data a trip
-- carries.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS codigo_pgr_padrao         numeric(12),
  ADD COLUMN IF NOT EXISTS id_api_apisul             numeric(12),
  ADD COLUMN IF NOT EXISTS cnpj_embarcador_apisullog varchar(14);

ALTER TABLE velmo_mat.integracao_api
  ADD COLUMN IF NOT EXISTS dominio varchar(200);

ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_viagem_trafegus   varchar(60),
  ADD COLUMN IF NOT EXISTS id_integracao_apisul varchar(60);

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS rota_monitoramento_id  varchar(60),
  ADD COLUMN IF NOT EXISTS rota_monitoramento_poi varchar(60);

-- Wheel types: 00 trailer, 01 truck, 02 "toco", 03 tractor, 04 cargo utility, 05 passenger utility.
ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS tipo_rodado           varchar(2),
  ADD COLUMN IF NOT EXISTS descricao_equipamento varchar(200);

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS id_motorista_trafegus numeric(12);
